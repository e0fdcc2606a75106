/*
 * Opens the library at the first lookup and keeps the first failure as text, which error() hands
 * out as a copy.
 */
#include "platform/dynlib/SharedLibrary.h"

#include <dlfcn.h>

namespace zelvo::dynlib {

void* SharedLibrary::symbol(const char* name)
{
    // Threads that arrive together wait here until the opening is done, so handle_ can be read
    // below without the lock.
    std::call_once(opened_, [this] {
        handle_ = dlopen(soname_, RTLD_NOW | RTLD_LOCAL);
        if (!handle_) {
            const std::lock_guard lock(errorLock_);
            error_ = dlerror();
        }
    });
    if (!handle_)
        return nullptr;
    void* found = dlsym(handle_, name);
    if (!found) {
        const std::lock_guard lock(errorLock_);
        if (error_.empty())
            error_ = std::string(soname_) + ": " + name + " not found";
    }
    return found;
}

std::string SharedLibrary::error()
{
    const std::lock_guard lock(errorLock_);
    return error_;
}

}  // namespace zelvo::dynlib
