#!/usr/bin/env python3
"""chm_listing.py FILE: puts the first listing chunk of a compiled help
file's directory right, in place.

chmcmd (fp-utils 3.2.2) writes the number of the last listing chunk (PMGL)
as the first one once the directory takes more than one chunk, so a reader
that walks the listing from its first chunk sees only the topics of the last
chunk. The chunks' own links are right: the first chunk is the one the
listed first chunk reaches by following the links back."""
import struct
import sys

ITSP_FIRST = 32  # offset of the first listing chunk's number in the ITSP header


def main():
    path = sys.argv[1]
    with open(path, "rb") as f:
        data = bytearray(f.read())
    at = data.find(b"ITSP")
    if at < 0:
        sys.exit(f"{path}: no directory header (ITSP)")
    header_length, = struct.unpack_from("<I", data, at + 8)
    chunk_size, = struct.unpack_from("<I", data, at + 16)
    first, = struct.unpack_from("<i", data, at + ITSP_FIRST)
    chunks, = struct.unpack_from("<I", data, at + 44)
    start = at + header_length
    chunk = first
    for _ in range(chunks):
        offset = start + chunk * chunk_size
        if data[offset:offset + 4] != b"PMGL":
            sys.exit(f"{path}: chunk {chunk} is no listing chunk")
        previous, = struct.unpack_from("<i", data, offset + 12)
        if previous < 0:
            break
        chunk = previous
    if chunk != first:
        struct.pack_into("<i", data, at + ITSP_FIRST, chunk)
        with open(path, "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
