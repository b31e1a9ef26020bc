#pragma once

#include <QProcess>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

// What lets root ignore the permissions of files and folders, or give a
// file to someone else; without them a root test sees what a teacher's or a
// pupil's account sees.
inline constexpr int k_capacitesDAdministrateur[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER, CAP_CHOWN};

// While it lives, the calling thread of a root account loses those
// capabilities. Other accounts are left as they are.
class DroitsOrdinaires
{
public:
    DroitsOrdinaires()
    {
        if (::geteuid() != 0)
            return;
        __user_cap_header_struct entete{_LINUX_CAPABILITY_VERSION_3, 0};
        if (::syscall(SYS_capget, &entete, m_avant) != 0)
            return;
        __user_cap_data_struct apres[2] = {m_avant[0], m_avant[1]};
        for (const int capacite : k_capacitesDAdministrateur)
            apres[capacite / 32].effective &= ~(1u << (capacite % 32));
        m_actif = ::syscall(SYS_capset, &entete, apres) == 0;
    }
    ~DroitsOrdinaires()
    {
        if (!m_actif)
            return;
        __user_cap_header_struct entete{_LINUX_CAPABILITY_VERSION_3, 0};
        ::syscall(SYS_capset, &entete, m_avant);
    }
    DroitsOrdinaires(const DroitsOrdinaires &) = delete;
    DroitsOrdinaires &operator=(const DroitsOrdinaires &) = delete;

    // Whether permissions now hold for this thread.
    bool actifs() const { return ::geteuid() != 0 || m_actif; }

private:
    __user_cap_data_struct m_avant[2]{};
    bool m_actif = false;
};

// Whether copies of the program started by this process can run without
// those capabilities: root needs the right to drop them from what it executes.
inline bool copiesAuxDroitsOrdinaires()
{
    if (::geteuid() != 0)
        return true;
    __user_cap_header_struct entete{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct donnees[2]{};
    return ::syscall(SYS_capget, &entete, donnees) == 0 && (donnees[0].effective & (1u << CAP_SETPCAP));
}

// The copy that `processus` starts runs as a teacher's or a pupil's account
// would: root's copy loses those capabilities for good, in what it executes.
inline void lancerAuxDroitsOrdinaires(QProcess &processus)
{
    if (::geteuid() == 0 && copiesAuxDroitsOrdinaires())
        processus.setChildProcessModifier([] {
            for (const int capacite : k_capacitesDAdministrateur)
                ::prctl(PR_CAPBSET_DROP, capacite, 0, 0, 0);
        });
}
