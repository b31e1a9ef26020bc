#pragma once

// Raises the running copy for a second start.
void ramenerAuPremierPlan();
