#pragma once

#include "host/host_abi.h"

// beNotified's work: routes each notification to the subsystems.
void DispatchNotification(const SCNotification& notification);
