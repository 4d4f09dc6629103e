"""Every car, by the name of its files."""

import sys
from pathlib import Path

from designs import everyday, exotics, muscle, sports

ASSETS = Path(__file__).resolve().parents[2] / "assets"

DESIGNS = {design.__name__: design for design in (
    everyday.fiastro, everyday.brisko, everyday.dunelle, everyday.marlow, sports.kessaro, muscle.grullo, sports.sayuka,
    muscle.mesquite, sports.aurelle, sports.vindra, exotics.talvera, exotics.obsidra, exotics.solarch)}


def arguments():
    """What follows -- on Blender's command line."""
    return sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []


def chosen(names):
    """Those of the names that the command line asks for; all, if it asks for nothing."""
    return [name for name in names if name in (arguments() or names)]
