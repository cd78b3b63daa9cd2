// Symbol visibility of the stand-in host platform's interface.
#pragma once

#define ZKHOST_API __attribute__((visibility("default")))
