#!/usr/bin/env python3
"""A device's open interface on 127.0.0.1, as the stand-in ZEPLOR_O speaks
to it: one request line, one answer line ("OK ..." or "ERR <code> <name>"),
texts and records in hexadecimal. It answers from a state file that it reads
again for every connection, so a test changes the device between sessions:

  {"answer": true,                      false: take connections, never answer
   "then": [{...}, ...],                 the states of the next connections, in turn
   "config": {"result": 0, "detail": "", "secure": 1, "stop": 0},
   "auth": "Device", "account": "None", "department_step": 0,
   "servers": [[1, "Head office"]],
   "users": {"alice": "Secret-1"},      registered users and their passwords
   "departments": {"100": "4711"},      department codes and their passwords
   "stamp": 7, "middle": {...},         middle-server setting (see below)
   "encryption": {"origin": "UserDefined", "key": "..."},
   "permanent": {"4": ..., "5": ...},   permanent settings by kind (see below)
   "fileinfo": {"6": ...}}              file information by kind

A permanent setting or file information is one of: {"result": 4, "detail":
"X"} (refused), {"hex": "..."} (exactly these bytes, of any size), or the
structured form of its kind: kind 4 {"facts": {"copy_protect": true,
"header_footer": true, "date_time": true, "page_number": true}}; kind 5
{"presets": [{"name": "Plain", "date": "Date2", "time": "Time1", "state":
"On", "header": {"text": "...", "user": true, "datetime": true, "serial":
false, "job": false}, "footer": {...}}, ...], "count": n} (count defaults to
the number of presets; texts are cut to their fields, so a long one fills its
field without a terminator); file information kind 8 {"profiles": [{"state":
"On", "text": "Office RGB", "file": "sRGB-Office", "location": "DownloadHdd",
"class": "Scnr", "space": "RGB"}, ...], "count": n} (count defaults to the
number of profiles and may say anything a 16-bit number holds; texts are cut
to their fields like the presets').

What it was asked is appended to a log as JSON lines, without passwords:
only whether a password matched.

Usage: open_interface_device.py <state.json> <log> <port file>
"""
import json
import socket
import socketserver
import struct
import sys
import threading

STATE, LOG, PORT_FILE = sys.argv[1], sys.argv[2], sys.argv[3]
log_lock = threading.Lock()


def state():
    try:
        with open(STATE, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError):
        return {}


def record(entry):
    with log_lock, open(LOG, "a", encoding="utf-8") as f:
        f.write(json.dumps(entry) + "\n")


def text(hexed):
    return None if hexed == "-" else bytes.fromhex(hexed).decode("utf-8", "replace")


def fixed(s, size):
    raw = s.encode("utf-8")[:size]
    return raw + b"\0" * (size - len(raw))


def capability(st):
    rec = bytearray(768)
    rec[16:48] = fixed(st.get("auth", "None"), 32)
    servers = st.get("servers", [])
    struct.pack_into("<h", rec, 48, len(servers))
    for i, (number, name) in enumerate(servers[:20]):
        struct.pack_into("<h32s", rec, 50 + 34 * i, number, fixed(name, 32))
    rec[730:762] = fixed(st.get("account", "None"), 32)
    rec[762] = st.get("department_step", 0)
    struct.pack_into("<i", rec, 764, st.get("stamp", 0))
    return bytes(rec)


def middle_server(m):
    """A MiddleServerSetting record (903,772 bytes) from a description."""
    rec = bytearray(903772)
    rec[0:32] = fixed(m.get("server", ""), 32)
    fields = m.get("fields", [])
    struct.pack_into("<h", rec, 32, len(fields))
    for i, f in enumerate(fields[:100]):
        b = 36 + 9028 * i
        rec[b + 1:b + 65] = fixed(f.get("label", ""), 64)
        rec[b + 321:b + 353] = fixed(f.get("key", ""), 32)
        rec[b + 353] = f.get("visibility", 1)
        rec[b + 354] = f.get("rule", 1)
        kind = f["type"]
        rec[b + 363] = kind
        if kind == 1:
            rec[b + 364:b + 620] = fixed(f.get("default", ""), 256)
            rec[b + 620:b + 624] = bytes([f.get("style", 1), f.get("class", 2), f.get("min", 0), 0])
        elif kind == 2:
            struct.pack_into("<iBBxxii", rec, b + 624, f.get("default", 0), f.get("style", 1), 0,
                             f.get("min", 0), f.get("max", 9999))
        elif kind == 3:
            rec[b + 640] = f.get("default", 1)
            rec[b + 641:b + 673] = fixed(f.get("yes", "Yes"), 32)
            rec[b + 673:b + 705] = fixed(f.get("no", "No"), 32)
        elif kind == 4:
            struct.pack_into("<h", rec, b + 706, f.get("year", 2026))
            for p, part in enumerate(f.get("parts", ["1", "1", "0", "0", "0", "0"])):
                rec[b + 708 + 8 * p:b + 716 + 8 * p] = fixed(part, 8)
            rec[b + 756] = f.get("kind", 1)
        elif kind == 5:
            rec[b + 758:b + 1014] = fixed(f.get("text", ""), 256)
        elif kind == 6:
            rec[b + 1014:b + 1046] = fixed(f.get("default", ""), 32)
            options = f.get("options", [])
            rec[b + 1047] = len(options)
            for k, (key, shown) in enumerate(options[:20]):
                e = b + 1048 + 168 * k
                rec[e:e + 32] = fixed(key, 32)
                rec[e + 32:e + 168] = fixed(shown, 136)
        elif kind in (9, 10):
            e = b + (8411 if kind == 9 else 8719)
            rec[e:e + 256] = fixed(f.get("default", ""), 256)
            rec[e + 305] = f.get("class", 2)
    rec[902836:902868] = fixed(m.get("trailing", ""), 32)
    return bytes(rec)


def stamp_facts(f):
    rec = bytearray(2828)
    if f.get("copy_protect"):
        rec[1088:1091] = b"On\0"
    if f.get("header_footer"):
        rec[1652:1655] = b"On\0"
    if f.get("date_time"):
        rec[624] = 1
    if f.get("page_number"):
        rec[348] = 1
    return bytes(rec)


def counted(spec, key, size, stride):
    """A record of `size` bytes that opens with a 16-bit count ("count", or
    the number of items given) and holds up to 20 entries of `stride` bytes
    from byte 4: the record and each entry's offset with its item."""
    items = spec.get(key, [])
    rec = bytearray(size)
    struct.pack_into("<h", rec, 0, spec.get("count", len(items)))
    return rec, [(4 + stride * i, item) for i, item in enumerate(items[:20])]


def header_footer_presets(spec):
    rec, entries = counted(spec, "presets", 20004, 1000)
    for b, p in entries:
        rec[b:b + 32] = fixed(p.get("state", "On"), 32)
        rec[b + 34:b + 360] = fixed(p.get("name", ""), 326)
        rec[b + 360:b + 392] = fixed(p.get("date", "Date1"), 32)
        rec[b + 392:b + 424] = fixed(p.get("time", ""), 32)
        for part, text_at, items_at in (("header", 424, 584), ("footer", 712, 872)):
            d = p.get(part, {})
            rec[b + text_at:b + text_at + 160] = fixed(d.get("text", ""), 160)
            for n, item in enumerate(("user", "datetime", "serial", "job")):
                rec[b + items_at + 32 * n:b + items_at + 32 * n + 32] = fixed("On" if d.get(item) else "Off", 32)
    return bytes(rec)


def colour_profiles(spec):
    """The colour profiles the device holds (5,364 bytes, 20 entries of 268)."""
    rec, entries = counted(spec, "profiles", 5364, 268)
    for b, p in entries:
        for key, at, size in (("state", 4, 32), ("text", 36, 64), ("file", 100, 64), ("location", 164, 32),
                              ("class", 196, 32), ("space", 228, 32)):
            rec[b + at:b + at + size] = fixed(p.get(key, ""), size)
    return bytes(rec)


STRUCTURED = {("PERMANENT", 4): lambda d: stamp_facts(d.get("facts", {})),
              ("PERMANENT", 5): header_footer_presets,
              ("FILEINFO", 8): colour_profiles}


def setting_answer(st, op, kind, logged_in):
    """The answer to PERMANENT or FILEINFO of a kind, as the state gives it."""
    record({"op": op.lower(), "kind": kind})
    if st.get("auth", "None") != "None" and not logged_in:
        return "ERR 4 AuthAccessDenied"
    d = st.get("permanent" if op == "PERMANENT" else "fileinfo", {}).get(str(kind))
    if d is None:
        return "ERR 4 NotSupported"
    if d.get("result", 0) != 0:
        return f"ERR {d['result']} {d.get('detail', '') or ''}".rstrip()
    if "hex" in d:
        return "OK " + d["hex"] if d["hex"] else "OK"
    make = STRUCTURED.get((op, kind))
    return "OK " + make(d).hex() if make else "ERR 1"


def login(st, words):
    """LOGIN <kind|-> <user> <pw> <dept> <dpw> <server> <server name> <trailing> <count> {<key> <n> <v>...}"""
    kind, user, pw, dept, dpw, server, server_name, _trailing, count = words[:9]
    fields, rest = {}, words[9:]
    for _ in range(max(int(count), 0)):
        key, n = text(rest[0]), int(rest[1])
        fields[key] = [text(v) for v in rest[2:2 + n]]
        rest = rest[2 + n:]
    user, pw, dept, dpw = text(user), text(pw), text(dept), text(dpw)
    entry = {"op": "login", "record": kind != "-", "kind": None if kind == "-" else int(kind), "user": user,
             "department": dept, "server": int(server), "server_name": text(server_name),
             "fields": fields if int(count) >= 0 else None}
    auth, account = st.get("auth", "None"), st.get("account", "None")
    answer = "ERR 4 AuthAccessDenied"
    if int(count) >= 0:
        required = [f["key"] for f in st.get("middle", {}).get("fields", []) if f.get("rule") == 3]
        answer = "OK" if all(fields.get(k) and fields[k][0] for k in required) else "ERR 4 AuthServerAuthFailure"
    elif auth == "None":
        # No user authentication: the department code decides, whatever the kind.
        departments = st.get("departments", {})
        entry["password_matched"] = departments.get(dept) == dpw
        if account == "None":
            answer = "OK"
        elif dept not in departments:
            answer = "ERR 4 AuthNotFoundTrack"
        elif departments[dept] != dpw:
            answer = "ERR 4 AuthIllegalPasswordTrack"
        else:
            answer = "OK"
    elif kind == "0":
        users = st.get("users", {})
        entry["password_matched"] = users.get(user) == pw
        if user not in users:
            answer = "ERR 4 AuthIllegalAccount"
        elif users[user] != pw:
            answer = "ERR 4 AuthIllegalPassword"
        elif account != "None" and st.get("departments", {}).get(dept) != dpw:
            answer = "ERR 4 AuthIllegalPasswordTrack"
        else:
            answer = "OK"
    entry["accepted"] = answer == "OK"
    record(entry)
    return answer


state_lock = threading.Lock()


def take_state():
    """The state of one connection. A state with "then", a list of states,
    serves this connection only: the next one is served by the first of
    them (with the rest as its "then"), so a test scripts a device that
    changes between sessions without waiting on them."""
    with state_lock:
        st = state()
        later = st.pop("then", None)
        if later:
            following = dict(later[0])
            if len(later) > 1:
                following["then"] = later[1:]
            with open(STATE, "w", encoding="utf-8") as f:
                json.dump(following, f)
        return st


class Conversation(socketserver.StreamRequestHandler):
    def handle(self):
        st = take_state()
        self.logged_in = False
        for raw in self.rfile:
            words = raw.decode("ascii", "replace").split()
            if not words:
                continue
            if not st.get("answer", True):
                record({"op": words[0], "answered": False})
                continue
            self.wfile.write((self.answer(st, words) + "\n").encode("ascii"))
            if words[0] == "END":
                return

    def answer(self, st, words):
        op = words[0]
        if op == "CONFIG":
            c = st.get("config", {})
            record({"op": "config", "result": c.get("result", 0)})
            if c.get("result", 0) != 0:
                return f"ERR {c['result']} {c.get('detail', '') or ''}".rstrip()
            return f"OK {self.server.server_address[1]} {c.get('secure', 1)} {c.get('stop', 0)}"
        if op == "ACCESS":
            record({"op": "access", "secure": int(words[1])})
            return "OK" if st.get("access", True) else "ERR 1"
        if op == "CAPABILITY":
            return "OK " + capability(st).hex()
        if op == "LOGIN":
            answer = login(st, words[1:])
            self.logged_in = answer == "OK"
            return answer
        if op in ("LOGOUT", "END"):
            self.logged_in = self.logged_in and op != "LOGOUT"
            record({"op": op.lower()})
            return "OK"
        if op == "ENCRYPTION":
            e = st.get("encryption")
            if st.get("auth", "None") != "None" and not self.logged_in:
                return "ERR 4 AuthAccessDenied"
            if not e:
                return "ERR 4 NotSupported"
            return "OK " + (fixed(e.get("origin", ""), 32) + fixed(e.get("key", ""), 32)).hex()
        if op in ("PERMANENT", "FILEINFO"):
            return setting_answer(st, op, int(words[1]), self.logged_in)
        if op == "MIDDLESERVER":
            record({"op": "middleserver", "language": text(words[1]).rstrip("\0")})
            m = st.get("middle")
            return "OK " + middle_server(m).hex() if m and not m.get("fails") else "ERR 4 AuthServerError"
        return "ERR 1"


class Device(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    device = Device(("127.0.0.1", 0), Conversation)
    with open(PORT_FILE + ".part", "w") as f:
        f.write(str(device.server_address[1]))
    import os
    os.replace(PORT_FILE + ".part", PORT_FILE)
    device.serve_forever()


if __name__ == "__main__":
    main()
