/*
 * Chooses the network every caller gets: the replacement pointer set by setNetwork or
 * ScopedNetwork, or else one CurlNetwork.
 */
#include "platform/net/network.h"

#include "platform/net/curlnetwork.h"

namespace net {

namespace {

Network* replacementInUse = nullptr;

}  // namespace

NetError::NetError(const QString& message) : std::runtime_error(message.toStdString()) {}

Network::~Network() = default;

Network& network() {
    // Built on the first call, even when a replacement is in use.
    static CurlNetwork real;
    return replacementInUse ? *replacementInUse : real;
}

void setNetwork(Network* replacement) { replacementInUse = replacement; }

// The destructor restores the previous pointer, so nested scopes unwind in reverse order.
ScopedNetwork::ScopedNetwork(Network& replacement) : previous_(replacementInUse) { replacementInUse = &replacement; }

ScopedNetwork::~ScopedNetwork() { replacementInUse = previous_; }

}  // namespace net
