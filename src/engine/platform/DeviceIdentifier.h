#pragma once
#include <string>

class Store;

// The device's identifier as one application may use it: never the machine's
// own id, which other programs see too, but a keyed hash of it that only
// this application's key gives (HMAC-SHA256 of the key under the machine id,
// the first 16 bytes as 32 hex digits). A machine without a readable id gets
// a random identifier instead, made once and kept in the store under
// `storeKey`.
class DeviceIdentifier {
  public:
    static std::string ForApplication(const std::string& applicationKey, Store& store,
                                      const std::string& storeKey,
                                      const std::string& machineIdPath = "/etc/machine-id");
};
