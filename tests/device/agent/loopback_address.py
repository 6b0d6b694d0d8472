#!/usr/bin/env python3
"""A loopback address of its own for a test device on the SNMP port.

The driver asks a device on UDP port 161 of the host a person names (the
Acquisition Setting dialog's address, the printer's network port), so each
test device listens on port 161 of an address of 127.0.0.0/8 that nothing
else holds. Addresses of 127.0.0.0/16 are never handed out: 127.0.0.1 stays
for the tests' peers on ports of their own, and 127.0.0.9 is a host where no
device answers. Binding port 161 needs root (or CAP_NET_BIND_SERVICE).

  loopback_address.py    prints a free address (taken again by its caller)"""

import random
import socket

SNMP_PORT = 161
ATTEMPTS = 200


def bound_address():
    """A UDP socket bound to port 161 of a free loopback address, and the
    address."""
    for _ in range(ATTEMPTS):
        address = "127.%d.%d.%d" % (random.randint(1, 254), random.randint(0, 255), random.randint(1, 254))
        sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        try:
            sock.bind((address, SNMP_PORT))
            return sock, address
        except PermissionError:
            sock.close()
            raise SystemExit("binding UDP port %d of a loopback address needs root or CAP_NET_BIND_SERVICE"
                             % SNMP_PORT)
        except OSError:
            sock.close()
    raise SystemExit("no free loopback address for UDP port %d after %d tries" % (SNMP_PORT, ATTEMPTS))


if __name__ == "__main__":
    free, found = bound_address()
    free.close()
    print(found)
