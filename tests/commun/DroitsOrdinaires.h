#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// While it lives, the calling thread of a root account loses the capabilities
// that let it ignore the permissions of files and folders, so a test sees what
// a teacher's or a pupil's account sees. Other accounts are left as they are.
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
        for (const int capacite : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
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
