#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace sb {

/// For as long as it lives, file permissions hold even for root, as they do for a player.
class PermissionsHold {
public:
    PermissionsHold() {
        syscall(SYS_capget, &header_, kept_);
        __user_cap_data_struct dropped[2] = {kept_[0], kept_[1]};
        dropped[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
        syscall(SYS_capset, &header_, dropped);
    }
    ~PermissionsHold() { syscall(SYS_capset, &header_, kept_); }
    PermissionsHold(const PermissionsHold&) = delete;
    PermissionsHold& operator=(const PermissionsHold&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct kept_[2] = {};
};

}  // namespace sb
