// What the dispatcher and the command table need of the link writing.
#pragma once

#include "writing/here_link.h"
#include "writing/link_completion.h"
#include "writing/paste_link.h"
