#!/usr/bin/env python3
"""A hostile lumero M5X agent for the tests: a UDP responder on loopback that
answers the driver's real GetRequests with the fully equipped device's values
(the "full" state of device_agent.py) and then breaks the answer in one way,
chosen by the test.

  hostile_responder.py PORTFILE HOSTFILE
                         bind 127.0.0.1 on a free port and the SNMP port of a
                         loopback address of its own (loopback_address.py),
                         write the port into PORTFILE and the address into
                         HOSTFILE, serve both until killed; control datagrams
                         come only to the port

Control datagrams (answered with b"OK ..." to the sender):
  CTL mode NAME SEED     break every later answer the way NAME says; SEED
                         picks the random choices of the random modes
  CTL stats              b"OK requests=N answered=N" since the last mode
Everything else must be an SNMPv1 GetRequest; a datagram that is not one is
counted and dropped. Only loopback addresses are used."""

import random
import select
import socket
import sys
import threading
import time

import device_agent
from loopback_address import bound_address

NO_SUCH_NAME = 2


# ---- BER, strict, for what the driver sends and what this responder makes --

def length_bytes(n):
    if n < 0x80:
        return bytes([n])
    body = n.to_bytes((n.bit_length() + 7) // 8, "big")
    return bytes([0x80 | len(body)]) + body


def tlv(tag, content):
    return bytes([tag]) + length_bytes(len(content)) + content


def int_content(value):
    n = 1
    while not -(1 << (8 * n - 1)) <= value < (1 << (8 * n - 1)):
        n += 1
    return value.to_bytes(n, "big", signed=True)


def uint_content(value):
    body = value.to_bytes(max(1, (value.bit_length() + 7) // 8), "big")
    return b"\x00" + body if body[0] & 0x80 else body


def oid_content(arcs):
    out = bytearray([40 * arcs[0] + arcs[1]])
    for arc in arcs[2:]:
        groups = [arc & 0x7F]
        arc >>= 7
        while arc:
            groups.append(0x80 | (arc & 0x7F))
            arc >>= 7
        out += bytes(reversed(groups))
    return bytes(out)


def read_tlv(data, pos):
    """(tag, content start, content end) of the element at pos; ValueError when broken."""
    if pos + 2 > len(data):
        raise ValueError("short")
    tag, first = data[pos], data[pos + 1]
    pos += 2
    if first & 0x80:
        count = first & 0x7F
        if count == 0 or count > 4 or pos + count > len(data):
            raise ValueError("length")
        first = int.from_bytes(data[pos:pos + count], "big")
        pos += count
    if pos + first > len(data):
        raise ValueError("past the end")
    return tag, pos, pos + first


def expect(data, pos, tag):
    t, start, end = read_tlv(data, pos)
    if t != tag:
        raise ValueError("tag %02x" % t)
    return start, end


def parse_request(data):
    """(community, request id bytes, object arcs) of an SNMPv1 GetRequest."""
    start, end = expect(data, 0, 0x30)
    if end != len(data):
        raise ValueError("trailing bytes")
    s, e = expect(data, start, 0x02)
    if data[s:e] != b"\x00":
        raise ValueError("version")
    cs, ce = expect(data, e, 0x04)
    ps, pe = expect(data, ce, 0xA0)
    ids, ide = expect(data, ps, 0x02)
    _, e1 = expect(data, ide, 0x02)
    _, e2 = expect(data, e1, 0x02)
    ls, _ = expect(data, e2, 0x30)
    bs, _ = expect(data, ls, 0x30)
    ns, ne = expect(data, bs, 0x06)
    raw = data[ns:ne]
    arcs = [raw[0] // 40 if raw[0] < 80 else 2, raw[0] - 40 * min(raw[0] // 40, 2)]
    arc = 0
    for b in raw[1:]:
        arc = (arc << 7) | (b & 0x7F)
        if not b & 0x80:
            arcs.append(arc)
            arc = 0
    return data[cs:ce], data[ids:ide], arcs


# ---- the device's answer, whole ---------------------------------------------

def value_element(kind, value):
    if kind == "string":
        return tlv(0x04, value.encode("latin-1"))
    if kind == "integer":
        return tlv(0x02, int_content(value))
    if kind == "objectid":
        return tlv(0x06, oid_content([int(a) for a in value.strip(".").split(".")]))
    raise ValueError(kind)


class Answer:
    """The parts of one GetResponse, each replaceable before it is joined."""

    def __init__(self, community, request_id, name, value, status=0, index=0):
        self.version = tlv(0x02, b"\x00")
        self.community = tlv(0x04, community)
        self.pdu_tag = 0xA2
        self.request_id = tlv(0x02, request_id)
        self.status = tlv(0x02, int_content(status))
        self.index = tlv(0x02, int_content(index))
        self.name = tlv(0x06, oid_content(name))
        self.value = value

    def join(self):
        bind = tlv(0x30, self.name + self.value)
        pdu = tlv(self.pdu_tag, self.request_id + self.status + self.index + tlv(0x30, bind))
        return tlv(0x30, self.version + self.community + pdu)


# ---- the ways of breaking it ------------------------------------------------

def nested(depth, core):
    for _ in range(depth):
        core = tlv(0x30, core)
    return core


def with_length(message, length_field):
    """The message's outer SEQUENCE with its length bytes replaced."""
    _, start, _ = read_tlv(message, 0)
    return message[:1] + length_field + message[start:]


def flip(rng, message):
    out = bytearray(message)
    for _ in range(rng.randint(1, 4)):
        at = rng.randrange(len(out))
        choice = rng.randrange(4)
        if choice == 0:
            out[at] ^= 1 << rng.randrange(8)
        elif choice == 1:
            out[at] = rng.choice([0x00, 0x7F, 0x80, 0x81, 0x84, 0x85, 0xFF])
        elif choice == 2:
            del out[at]
        else:
            out.insert(at, rng.randrange(256))
        if not out:
            break
    return bytes(out)


def wrong_type(rng, answer, kind, value):
    """The object's value with another type (a text where a number is, ...)."""
    choices = [tlv(0x04, b"12"), tlv(0x02, b"\x0b"), tlv(0x06, oid_content([1, 3, 6, 1, 2, 1, 25, 2, 1, 5])),
               tlv(0x05, b""), tlv(0x40, b"\x7f\x00\x00\x01"), tlv(0x41, b"\x0b"), tlv(0x42, b"\x00\xff\xff\xff\xff"),
               tlv(0x43, b"\x01"), tlv(0x44, b"\x04\x01x"), tlv(0x03, b"\x00\x80"), tlv(0x47, b"\x01\x00"),
               tlv(0x30, tlv(0x02, b"\x01"))]
    answer.value = rng.choice(choices)


# Each mode: a function (rng, answer, original object kind, original value,
# request) -> list of (datagram, delay seconds, source) to send; source
# "own" is the responder's port, "other" another port, "otherhost" 127.0.0.2.
def plain(rng, a, kind, value, request):
    return [(a.join(), 0, "own")]


def mode_outer_long(rng, a, *_):
    m = a.join()
    return [(with_length(m, length_bytes(len(m) - 2 + rng.randint(1, 300))), 0, "own")]


def mode_outer_short(rng, a, *_):
    m = a.join()
    return [(with_length(m, length_bytes(rng.randint(0, len(m) - 3))), 0, "own")]


def mode_value_long(rng, a, *_):
    tag, start, end = read_tlv(a.value, 0)
    a.value = bytes([tag]) + length_bytes(end - start + rng.randint(1, 5000)) + a.value[start:end]
    return [(a.join(), 0, "own")]


def mode_long_form(rng, a, *_):
    count = rng.randint(5, 8)
    m = a.join()
    _, start, end = read_tlv(m, 0)
    return [(m[:1] + bytes([0x80 | count]) + (end - start).to_bytes(count, "big") + m[start:], 0, "own")]


def mode_indefinite(rng, a, *_):
    m = a.join()
    _, start, end = read_tlv(m, 0)
    return [(m[:1] + b"\x80" + m[start:] + b"\x00\x00", 0, "own")]


def mode_depth_bomb(rng, a, *_):
    return [(nested(rng.randint(100, 1300), b""), 0, "own")]


def mode_nested_value(rng, a, *_):
    a.value = nested(rng.randint(1, 1000), tlv(0x02, b"\x01"))
    return [(a.join(), 0, "own")]


def mode_wrong_tag(rng, a, *_):
    which = rng.choice(["version", "community", "pdu", "request_id", "status", "index", "name"])
    bad = rng.choice([0x00, 0x01, 0x04, 0x05, 0x06, 0x30, 0x31, 0xA0, 0xA1, 0xA3, 0xA4, 0xA7, 0xA8, 0xFF])
    if which == "pdu":
        a.pdu_tag = bad if bad != 0xA2 else 0xA8
    else:
        element = bytearray(getattr(a, which))
        element[0] = bad if bad != element[0] else 0x31
        setattr(a, which, bytes(element))
    return [(a.join(), 0, "own")]


def mode_version(rng, a, *_):
    a.version = tlv(0x02, int_content(rng.choice([1, 2, 3, -1, 255, 2 ** 31 - 1])))
    return [(a.join(), 0, "own")]


def mode_community(rng, a, *_):
    a.community = tlv(0x04, rng.choice([b"", b"private", b"publi", b"public\x00", b"PUBLIC", b"public" * 40]))
    return [(a.join(), 0, "own")]


def other_id(rng, a, offsets=(-1, 1, 2, -256, 1 << 20)):
    own = int.from_bytes(a.request_id[2:], "big", signed=True)
    b = Answer(b"public", int_content(own + rng.choice(offsets)), [1, 3], a.value)
    b.community, b.name = a.community, a.name
    return b.join()


def mode_foreign_then_real(rng, a, *_):
    return [(other_id(rng, a), 0, "own") for _ in range(rng.randint(1, 4))] + [(a.join(), 0, "own")]


def mode_foreign_burst(rng, a, *_):
    # Ids of earlier requests or far off: the datagrams left over after the
    # client gave up must not pass for the answer to a later request.
    return [(other_id(rng, a, (-1, -2, -256, 1 << 20)), 0, "own") for _ in range(5)] + [(a.join(), 0, "own")]


def mode_duplicate(rng, a, *_):
    m = a.join()
    return [(m, 0, "own")] * rng.randint(2, 3)


def mode_other_source(rng, a, kind, value, request):
    bogus = Answer(b"public", b"", [1, 3], tlv(0x04, b"spoofed") if kind == "string" else tlv(0x02, b"\x0b"))
    bogus.request_id, bogus.name, bogus.community = a.request_id, a.name, a.community
    return [(bogus.join(), 0, rng.choice(["other", "otherhost"])), (a.join(), 0.01, "own")]


def mode_truncated(rng, a, *_):
    m = a.join()
    return [(m[:rng.randint(0, len(m) - 1)], 0, "own")]


def huge_oid(rng):
    """More than 32 arcs, or a sub-identifier above 2^32."""
    if rng.random() < 0.5:
        return oid_content([1, 3, 6]) + b"\x90\x80\x80\x80\x80\x01"
    return oid_content([1, 3] + [rng.randint(0, 2 ** 32 - 1) for _ in range(rng.randint(31, 120))])


def mode_huge_value(rng, a, *_):
    a.value = tlv(0x06, huge_oid(rng))
    return [(a.join(), 0, "own")]


def mode_huge_name(rng, a, *_):
    # Five of them: an answer about no object the client asked for is
    # dropped like an answer to another request, and five end the wait.
    a.name = tlv(0x06, huge_oid(rng))
    return [(a.join(), 0, "own")] * 5


def mode_text_nul(rng, a, kind, value, request):
    base = value.encode("latin-1") if kind == "string" else b"12"
    a.value = tlv(0x04, rng.choice([b"\x00" + base, base + b"\x00junk", base[:1] + b"\x00" + base[1:],
                                    b"\x00" * 40, bytes(range(1, 32)) + base]))
    return [(a.join(), 0, "own")]


def mode_text_long(rng, a, kind, value, request):
    a.value = tlv(0x04, bytes(rng.choice([b"A", b"/", b"\xff"])) * rng.choice([127, 128, 255, 256, 300, 3900]))
    return [(a.join(), 0, "own")]


def mode_text_64k(rng, a, kind, value, request):
    a.value = tlv(0x04, b"x" * rng.choice([4096, 20000, 65000]))
    return [(a.join(), 0, "own")]


def mode_int_long(rng, a, *_):
    a.value = tlv(rng.choice([0x02, 0x41, 0x42, 0x43, 0x47]), b"\x00" * rng.randint(5, 8) + b"\x01" * rng.randint(1, 4))
    return [(a.join(), 0, "own")]


def mode_negative(rng, a, kind, value, request):
    tag = rng.choice([0x02, 0x41, 0x42, 0x47])
    a.value = tlv(tag, rng.choice([b"\xff", b"\x80", b"\xfd", b"\x80\x00\x00\x00", b"\xff\xff\xff\x9c",
                                   b"\x00\xff\xff\xff\xff", b"\x7f\xff\xff\xff"]))
    return [(a.join(), 0, "own")]


def mode_wrong_type(rng, a, kind, value, request):
    wrong_type(rng, a, kind, value)
    return [(a.join(), 0, "own")]


def mode_exception(rng, a, *_):
    a.value = tlv(rng.choice([0x80, 0x81, 0x82]), b"")
    return [(a.join(), 0, "own")]


def mode_error_status(rng, a, *_):
    a.status = tlv(0x02, int_content(rng.choice([1, 2, 3, 5, 18, -1, 2 ** 31 - 1])))
    a.index = tlv(0x02, int_content(rng.choice([0, 1, 2, -1])))
    return [(a.join(), 0, "own")]


def mode_flip(rng, a, *_):
    return [(flip(rng, a.join()), 0, "own")]


def mode_late(rng, a, *_):
    # After the first wait of 2000 ms the client sends again; the late answer
    # to the first send then arrives, and one more for the second send.
    m = a.join()
    return [(m, 2.3, "own"), (m, 2.4, "own")]


def mode_silent(rng, a, *_):
    return []


MODES = {
    "clean": plain, "outer_long": mode_outer_long, "outer_short": mode_outer_short, "value_long": mode_value_long,
    "long_form": mode_long_form, "indefinite": mode_indefinite, "depth_bomb": mode_depth_bomb,
    "nested_value": mode_nested_value,
    "wrong_tag": mode_wrong_tag, "version": mode_version, "community": mode_community,
    "foreign_then_real": mode_foreign_then_real, "foreign_burst": mode_foreign_burst, "duplicate": mode_duplicate,
    "other_source": mode_other_source, "truncated": mode_truncated, "huge_value": mode_huge_value,
    "huge_name": mode_huge_name,
    "text_nul": mode_text_nul, "text_long": mode_text_long, "text_64k": mode_text_64k, "int_long": mode_int_long,
    "negative": mode_negative, "wrong_type": mode_wrong_type, "exception": mode_exception,
    "error_status": mode_error_status, "flip": mode_flip, "late": mode_late, "silent": mode_silent,
    # Table walks: every index answers (the table never ends) or index n
    # answers as index (n - 1) % 4 + 1 (the table loops back).
    "endless": plain, "loop": plain,
}

# The tables' entries: prefix, column, ".1", index.
OVERLAY_TABLE = [int(x) for x in (device_agent.OVERLAY % (3, 0)).strip(".").split(".")][:-3]
PROFILE_TABLE = [int(x) for x in (device_agent.PROFILE % (4, 0)).strip(".").split(".")][:-3]


def table_row(arcs, mode):
    """The object the device answers for in the walk modes: "loop" answers
    index n as the row it had before the table's end (the table starts over),
    "endless" answers every index with rows 1 to 3 (the table never ends)."""
    for table, rows in ((OVERLAY_TABLE, 4), (PROFILE_TABLE, 6)):
        n = len(table)
        if arcs[:n] == table and len(arcs) == n + 3:
            index = arcs[-1]
            if mode == "loop":
                return arcs[:-1] + [(index - 1) % rows + 1]
            if mode == "endless":
                return arcs[:-1] + [(index - 1) % 3 + 1]
    return arcs


def endless_text(arcs, kind, value):
    """In the "endless" mode every row's texts differ, as if the device had
    that many overlays and profiles."""
    in_table = arcs[:len(OVERLAY_TABLE)] == OVERLAY_TABLE or arcs[:len(PROFILE_TABLE)] == PROFILE_TABLE
    if in_table and kind == "string" and value:
        return value + "-%d" % arcs[-1]
    return value


class Responder:
    def __init__(self):
        self.objects = {tuple(int(a) for a in k.strip(".").split(".")): v for k, v in device_agent.full().items()}
        self.mode, self.seed, self.counter = "clean", 0, 0
        self.requests = self.answered = self.dropped = 0
        self.lock = threading.Lock()
        self.sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        self.sock.setsockopt(socket.SOL_SOCKET, socket.SO_SNDBUF, 1 << 20)
        self.sock.bind(("127.0.0.1", 0))
        # The device at an address a person names: the driver asks it on the
        # SNMP port and takes answers only from there.
        self.device, self.address = bound_address()
        self.device.setsockopt(socket.SOL_SOCKET, socket.SO_SNDBUF, 1 << 20)
        self.other = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        self.other.bind(("127.0.0.1", 0))
        self.otherhost = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        try:
            self.otherhost.bind(("127.0.0.2", 0))
        except OSError:
            self.otherhost = self.other

    def send_later(self, datagram, delay, source, to, own):
        sock = {"own": own, "other": self.other, "otherhost": self.otherhost}[source]

        def go():
            time.sleep(delay)
            try:
                sock.sendto(datagram, to)
            except OSError:
                pass  # a datagram too large for UDP is simply not sent

        if delay:
            threading.Thread(target=go, daemon=True).start()
        else:
            go()

    def control(self, text, sender):
        words = text.split()
        if words[1:2] == ["mode"] and words[2] in MODES:
            with self.lock:
                self.mode, self.seed, self.counter = words[2], int(words[3]), 0
                self.requests = self.answered = self.dropped = 0
            reply = "OK"
        elif words[1:2] == ["stats"]:
            reply = "OK requests=%d answered=%d dropped=%d" % (self.requests, self.answered, self.dropped)
        else:
            reply = "ERR"
        self.sock.sendto(reply.encode(), sender)

    def answer(self, data, sender, own):
        try:
            community, request_id, arcs = parse_request(data)
        except (ValueError, IndexError):
            self.dropped += 1
            return
        self.requests += 1
        self.counter += 1
        rng = random.Random("%s/%d/%d" % (self.mode, self.seed, self.counter))
        found = self.objects.get(tuple(table_row(arcs, self.mode)))
        if found is None:
            answer = Answer(community, request_id, arcs, tlv(0x05, b""), NO_SUCH_NAME, 1)
            kind, value = "none", ""
        else:
            kind, value = found
            if self.mode == "endless":
                value = endless_text(arcs, kind, value)
            answer = Answer(community, request_id, arcs, value_element(kind, value))
        for datagram, delay, source in MODES[self.mode](rng, answer, kind, value, data):
            self.send_later(datagram, delay, source, sender, own)
            self.answered += 1

    def serve(self):
        while True:
            for sock in select.select([self.sock, self.device], [], [])[0]:
                data, sender = sock.recvfrom(65535)
                if sender[0] != "127.0.0.1":
                    continue
                if data.startswith(b"CTL ") and sock is self.sock:
                    self.control(data.decode("ascii", "replace"), sender)
                else:
                    self.answer(data, sender, sock)


def main():
    responder = Responder()
    with open(sys.argv[2], "w") as out:
        out.write("%s\n" % responder.address)
    with open(sys.argv[1], "w") as out:
        out.write("%d\n" % responder.sock.getsockname()[1])
    responder.serve()


if __name__ == "__main__":
    main()
