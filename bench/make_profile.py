#!/usr/bin/env python3
# A profile with module 5 used, byte by byte as a save of the driver makes it
# (tv_sums creates none without its screens), for the benchmarks.
#   bench/make_profile.py <file>
import struct
import sys

record = bytearray(29506)
struct.pack_into('<h', record, 1902 + 2 * 5, 1)     # module_mark[5]
struct.pack_into('<h', record, 2792 + 2 * 5, 4)     # module_count[5]
struct.pack_into('<d', record, 22372 + 8 * 5, 3.0)  # life_right[5]
struct.pack_into('<d', record, 29492, 3.14)         # custom_pi
struct.pack_into('<h', record, 29504, 351)          # check word
with open(sys.argv[1], 'wb') as out:
    out.write(record)
