#!/usr/bin/env python3
# What a drill problem costs in processor time: elm_q17.exe john 123 8888 0
# ("Multiply by 2", a set of ten) runs under bench's measure in tmux at
# 80x25 on a private server, and a student answers it from the screen: none
# of the problems (F10 at the first), or nine, each right at the first try,
# then F10. The cost of a problem is the difference of the two runs'
# processor time over nine; the runs alternate, and the medians are taken.
# The tones sound on the bell (TV_SUMS_SOUND=bell), so that the figure is
# the program's own. The goal: at most 0.5 ms a problem.
#   bench/problem_cost.py [build-folder] [runs]   (default: build, 3)
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, 'build'))
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
bin_dir = os.path.join(build, 'bin')
problems = 9
goal_ms = 0.5
socket = 'tv_problem_%d' % os.getpid()


def tmux(*args):
    return subprocess.run(['tmux', '-L', socket] + list(args), capture_output=True,
                          text=True).stdout


def wait_for(pattern, timeout=30):
    end = time.time() + timeout
    while time.time() < end:
        found = re.search(pattern, tmux('capture-pane', '-p'))
        if found:
            return found
        time.sleep(0.01)
    raise SystemExit('problem_cost: the screen never showed ' + pattern)


# One run: the processor time of the whole program, in ms.
def run(work, answered):
    report = os.path.join(work, 'report')
    if os.path.exists(report):
        os.remove(report)
    subprocess.run([sys.executable, os.path.join(here, 'bench', 'make_profile.py'),
                    os.path.join(work, 'JOHN.PRO')], check=True)
    tmux('kill-server')
    tmux('-f', '/dev/null', 'new-session', '-d', '-x', '80', '-y', '25',
         'cd %s && TERM=tmux-256color TV_SUMS_SOUND=bell %s %s %s john 123 8888 0; sleep 30'
         % (work, os.path.join(bin_dir, 'measure'), report, os.path.join(bin_dir, 'elm_q17.exe')))
    for k in range(1, answered + 1):
        wait_for(r'Problem %d of 10' % k)
        asked = wait_for(r'(\d+) x (\d+) =')
        tmux('send-keys', str(int(asked.group(1)) * int(asked.group(2))), 'Enter')
    wait_for(r'Problem %d of 10' % (answered + 1))
    tmux('send-keys', 'F10')
    end = time.time() + 30
    while not os.path.exists(report) and time.time() < end:
        time.sleep(0.05)
    time.sleep(0.1)
    tmux('kill-server')
    fields = open(report).read().split()
    values = dict(zip(fields[0::2], fields[1::2]))
    return (float(values['user']) + float(values['sys'])) * 1000


def median(values):
    values = sorted(values)
    return values[(len(values) - 1) // 2]


def main():
    for name in ('measure', 'elm_q17.exe'):
        if not os.access(os.path.join(bin_dir, name), os.X_OK):
            raise SystemExit('problem_cost: %s is not built (cmake --build %s)'
                             % (os.path.join(bin_dir, name), build))
    if shutil.which('tmux') is None:
        raise SystemExit('problem_cost: tmux is not installed')
    work = tempfile.mkdtemp()
    try:
        none, answered = [], []
        for _ in range(runs):
            none.append(run(work, 0))
            answered.append(run(work, problems))
    finally:
        tmux('kill-server')
        shutil.rmtree(work)
    per_problem = (median(answered) - median(none)) / problems
    print('a drill problem, processor time (%d runs each, medians):' % runs)
    print('  the program with no problem answered   %7.2f ms' % median(none))
    print('  with %d answered                        %7.2f ms' % (problems, median(answered)))
    print('  a problem: %.2f ms; at most %.1f ms: %s'
          % (per_problem, goal_ms, 'met' if per_problem <= goal_ms else 'MISSED'))


main()
