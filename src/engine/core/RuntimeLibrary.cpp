/*
 * Opens a shared library on construction, resolves calls from it, and keeps the first failure for
 * one check after the lookups.
 */
#include "engine/core/RuntimeLibrary.h"

#include <dlfcn.h>

#include <utility>

#include "engine/core/Log.h"

RuntimeLibrary::RuntimeLibrary(std::string soname_, std::string what_)
    : soname(std::move(soname_)), what(std::move(what_)),
      handle(dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (const char* why = handle ? nullptr : dlerror()) failure = why;
}

void* RuntimeLibrary::Symbol(const char* name) {
    // dlsym without a handle would search the program's own libraries.
    if (!handle) return nullptr;
    void* found = dlsym(handle, name);
    // With two calls missing, only the first is named.
    if (!found && failure.empty()) failure = std::string(name) + " is missing";
    return found;
}

bool RuntimeLibrary::Complete() const {
    // The handle is tested too, since dlerror may have given no text.
    if (handle && failure.empty()) return true;
    Log::Warn(what + " " + soname + " cannot be loaded" +
              (failure.empty() ? std::string() : ": " + failure));
    return false;
}
