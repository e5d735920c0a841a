#!/usr/bin/env python3
"""Starts the game in a window on an X display, and reports how long the first
picture took to appear, then the CPU (percent of one core), peak memory
(VmHWM) and threads over a stretch of play.

    measure_run.py --label NAME --seconds 20 [--ready FILE] -- PROGRAM ARGS...

The first picture is the first moment the screen (a black root window) shows
a colour that is neither black nor white at one of a few points, read with
XGetImage. With --ready, the stretch starts once FILE exists (a scenario
script's screenshot marks that the scene is reached); otherwise two seconds
after the first picture.
"""
import argparse
import ctypes
import ctypes.util
import os
import subprocess
import sys
import time

x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                          ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XGetPixel.restype = ctypes.c_ulong
x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
x11.XDestroyImage.argtypes = [ctypes.c_void_p]
x11.XDestroyImage.restype = ctypes.c_int
ALL_PLANES = 0xFFFFFFFF
Z_PIXMAP = 2


class Screen:
    def __init__(self, width, height):
        self.display = x11.XOpenDisplay(None)
        if not self.display:
            sys.exit("measure_run: cannot open the X display")
        self.root = x11.XDefaultRootWindow(self.display)
        self.width, self.height = width, height

    def shows_picture(self):
        # Nine single pixels, not the whole screen: reading a full frame from
        # the X server takes milliseconds and holds up the game's own drawing.
        for fx in (0.25, 0.5, 0.75):
            for fy in (0.25, 0.5, 0.75):
                image = x11.XGetImage(self.display, self.root, int(self.width * fx),
                                      int(self.height * fy), 1, 1, ALL_PLANES, Z_PIXMAP)
                if not image:
                    continue
                pixel = x11.XGetPixel(image, 0, 0)
                x11.XDestroyImage(image)
                if pixel & 0xFFFFFF not in (0, 0xFFFFFF):
                    return True
        return False


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime


def status(pid, key):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(key + ":"):
                return line.split()[1]
    return "?"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--label", required=True)
    parser.add_argument("--seconds", type=float, default=20)
    parser.add_argument("--ready")
    parser.add_argument("--size", default="1280x720")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    width, height = (int(v) for v in args.size.split("x"))
    screen = Screen(width, height)

    launched = time.monotonic()
    game = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=sys.stderr)
    try:
        first_picture = None
        while first_picture is None and time.monotonic() - launched < 30:
            if game.poll() is not None:
                sys.exit(f"measure_run: the game ended early ({game.returncode})")
            if screen.shows_picture():
                first_picture = time.monotonic() - launched
            else:
                time.sleep(0.002)
        if args.ready:
            while not os.path.exists(args.ready) and time.monotonic() - launched < 120:
                if game.poll() is not None:
                    sys.exit(f"measure_run: the game ended early ({game.returncode})")
                time.sleep(0.05)
            time.sleep(0.5)
        else:
            time.sleep(2)
        hz = os.sysconf("SC_CLK_TCK")
        start_ticks, start = cpu_ticks(game.pid), time.monotonic()
        time.sleep(args.seconds)
        ticks, elapsed = cpu_ticks(game.pid) - start_ticks, time.monotonic() - start
        cpu = 100.0 * ticks / hz / elapsed
        hwm = int(status(game.pid, "VmHWM")) / 1024
        threads = status(game.pid, "Threads")
        first = f"{first_picture * 1000:.0f} ms" if first_picture is not None else "none"
        print(f"{args.label:<12} CPU {cpu:6.1f}% of a core   VmHWM {hwm:6.1f} MB   "
              f"threads {threads:>3}   first picture {first}")
    finally:
        game.terminate()
        try:
            game.wait(5)
        except subprocess.TimeoutExpired:
            game.kill()


if __name__ == "__main__":
    main()
