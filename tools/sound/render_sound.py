#!/usr/bin/env python3
"""Renders one score of resources/sound/ into a 16-bit stereo WAV.

usage: render_sound.py SCORE OUT.wav
"""

import sys

from dsp import write_wav
from mixer import Mixer
from score import ScoreError, parse_score


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    try:
        sound = Mixer(parse_score(argv[1])).mix()
    except (OSError, ScoreError) as error:
        print(f"render_sound: {error}", file=sys.stderr)
        return 1
    write_wav(argv[2], sound)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
