#pragma once
#include <boost/asio/ip/address.hpp>

#include <string>

// The key under which a client's connections and requests are counted: an IPv4 address, or the
// /64 network of an IPv6 one, since one IPv6 host is given a whole /64 to choose from. An IPv4
// address written as IPv6 (::ffff:a.b.c.d) counts as itself.
std::string ClientKey(const boost::asio::ip::address& address);
