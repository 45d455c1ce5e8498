#pragma once
// A listening TCP socket on 127.0.0.1 with a port the system chose, and the
// wait for its one client, for the one-connection test servers.

// The listening socket; *port receives its port.
int listenOnLoopback(int* port);
// The connected client, or -1 when none came within ten seconds or the
// socket was shut down.
int acceptOneClient(int listener);
