/*
 * Turns an address into the text that counts as one client's key, the same for each address of
 * that client.
 */
#include "ClientAddress.h"

std::string ClientKey(const boost::asio::ip::address& address) {
    if (address.is_v4()) return address.to_string();
    const boost::asio::ip::address_v6 v6 = address.to_v6();
    if (v6.is_v4_mapped())
        return boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, v6).to_string();
    boost::asio::ip::address_v6::bytes_type bytes = v6.to_bytes();
    // Clears the host half. Rebuilding from bytes alone also drops a scope id, which would split
    // one network into several keys.
    for (std::size_t i = 8; i < bytes.size(); ++i)
        bytes[i] = 0;
    return boost::asio::ip::address_v6(bytes).to_string() + "/64";
}
