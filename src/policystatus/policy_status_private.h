// The state of RYXPolicyStatus, kept out of its public header so that it may grow within a major
// version without changing the class's size.
#pragma once

#include <string>

#include "ryx/policy_status.h"

namespace ryx {

struct RYX_CORE_NO_EXPORT RYXPolicyStatus::Private {
    ListBox& LstPolicyStatus_;
    CheckBox& ChkAll_;
    std::string returnedText_{};
    bool listBusy_ = false;
    bool checkBusy_ = false;
    bool stretch_ = false;
};

}  // namespace ryx
