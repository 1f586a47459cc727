#!/usr/bin/env python3
"""Prints the contents of a raw VS_VERSIONINFO resource (as extracted by
`wrestool --raw -x --type=16`) as key=value lines, one per field:
FileVersion/ProductVersion numbers, FileOS and FileType in hex, every string
of every string table under its name, and the translations."""
import struct
import sys


def align4(offset):
    return (offset + 3) & ~3


def parse_node(data, offset):
    """One version-resource block: (key, value, children, end offset)."""
    length, value_length, value_type = struct.unpack_from("<HHH", data, offset)
    end = offset + length
    position = offset + 6
    key_end = position
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[position:key_end].decode("utf-16-le")
    position = align4(key_end + 2)
    size = value_length * 2 if value_type == 1 else value_length
    value = data[position:position + size]
    position = align4(position + size)
    children = []
    while position < end:
        child = parse_node(data, position)
        children.append(child)
        position = align4(child[3])
    return key, value, children, end


def main():
    data = open(sys.argv[1], "rb").read()
    key, value, children, _ = parse_node(data, 0)
    if key != "VS_VERSION_INFO" or len(value) != 52:
        sys.exit("not a version resource")
    fixed = struct.unpack("<13I", value)
    if fixed[0] != 0xFEEF04BD:
        sys.exit("no fixed file information")

    def version(most, least):
        return f"{most >> 16}.{most & 0xFFFF}.{least >> 16}.{least & 0xFFFF}"

    print("FixedFileVersion=" + version(fixed[2], fixed[3]))
    print("FixedProductVersion=" + version(fixed[4], fixed[5]))
    print(f"FileOS=0x{fixed[8]:x}")
    print(f"FileType=0x{fixed[9]:x}")
    for child_key, _, tables, _ in children:
        if child_key == "StringFileInfo":
            for table_key, _, strings, _ in tables:
                print("StringTable=" + table_key)
                for name, text, _, _ in strings:
                    print(name + "=" + text.decode("utf-16-le").rstrip("\0"))
        elif child_key == "VarFileInfo":
            for _, pairs, _, _ in tables:
                for language, codepage in struct.iter_unpack("<HH", pairs):
                    print(f"Translation=0x{language:04x},{codepage}")


main()
