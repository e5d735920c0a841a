#include "engine/http/CurlLibrary.h"

#include <dlfcn.h>

#include <string>
#include <type_traits>

#include "engine/core/Log.h"

namespace {

// The calls of the library at `handle`; false when one is missing.
bool Find(void* handle, CurlLibrary& curl) {
    bool found = true;
    const auto find = [&](auto& call, const char* name) {
        call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(dlsym(handle, name));
        found = found && call;
    };
    find(curl.globalInit, "curl_global_init");
    find(curl.multiInit, "curl_multi_init");
    find(curl.multiAddHandle, "curl_multi_add_handle");
    find(curl.multiRemoveHandle, "curl_multi_remove_handle");
    find(curl.multiPerform, "curl_multi_perform");
    find(curl.multiInfoRead, "curl_multi_info_read");
    find(curl.easyInit, "curl_easy_init");
    find(curl.easySetopt, "curl_easy_setopt");
    find(curl.easyGetinfo, "curl_easy_getinfo");
    find(curl.easyCleanup, "curl_easy_cleanup");
    find(curl.easyStrerror, "curl_easy_strerror");
    return found;
}

const CurlLibrary* Load() {
    // The soname libcurl has kept since 7.16, in its 8.x releases too.
    const std::string soname = "libcurl.so.4";
    void* handle = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
    static CurlLibrary curl{};
    if (!handle || !Find(handle, curl)) {
        const char* why = dlerror();
        Log::Warn("The HTTP library " + soname + " cannot be loaded" +
                  (why ? std::string(": ") + why : std::string()));
        return nullptr;
    }
    return &curl;
}

} // namespace

const CurlLibrary* CurlLibrary::Get() {
    static const CurlLibrary* curl = Load();
    return curl;
}
