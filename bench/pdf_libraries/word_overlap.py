#!/usr/bin/env python3
"""The share of words two folders of texts have in common, file by file: |A and B| / |A or B|
over the sets of lower-cased runs of letters and digits, and the median over the files that both
folders hold.

    word_overlap.py REFERENCE_FOLDER FOLDER
"""
import os
import re
import statistics
import sys

WORD = re.compile(r"[^\W_]+")


def words(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return set(WORD.findall(f.read().lower()))


def main():
    reference, other = sys.argv[1], sys.argv[2]
    shares = []
    for name in sorted(os.listdir(reference)):
        if not os.path.exists(os.path.join(other, name)):
            continue
        a, b = words(os.path.join(reference, name)), words(os.path.join(other, name))
        shares.append(len(a & b) / len(a | b) if a | b else 1.0)
    print(f"{len(shares)} files, median {statistics.median(shares):.4f}, "
          f"lowest {min(shares):.4f}, below 0.9: {sum(s < 0.9 for s in shares)}")


if __name__ == "__main__":
    main()
