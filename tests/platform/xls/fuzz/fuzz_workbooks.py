#!/usr/bin/python3
"""Damages copies of workbooks byte by byte and reads each through the
program's reader (readworkbook). Reading past the end of a buffer shows only
with AddressSanitizer, so build the driver with it in a folder of its own:

  CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined -fno-sanitize-recover=undefined" \
      "-DCMAKE_C_FLAGS=-fsanitize=address,undefined" \
      "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined"
  cmake --build build-asan -j3 --target readworkbook
  fuzz_workbooks.py --driver build-asan/tests/platform/readworkbook \
      --count 1500 --keep /tmp/found tests/fixtures/mw_punkte.xls ...

Every copy must be read or refused; a crash, a sanitizer's report of the
reading process, a leak or a reading that does not end is a finding, and
the copy that caused it is kept with the report. The copies follow from the
seed, so a run can be repeated. --wrapper runs the driver under another
tool (valgrind)."""
import argparse, concurrent.futures, os, random, shlex, subprocess, sys, tempfile

REPORTS = {
    'asan': 'ERROR: AddressSanitizer',
    'ubsan': 'runtime error:',
    'leak': 'ERROR: LeakSanitizer',
    'valgrind': '== Invalid ',
}


def damaged(data, rng):
    """A copy with a few bytes overwritten by random ones."""
    copy = bytearray(data)
    for _ in range(rng.choice((1, 2, 4, 8, 16, 32))):
        copy[rng.randrange(len(copy))] = rng.randrange(256)
    return bytes(copy)


def read(args, path):
    command = shlex.split(args.wrapper) + [args.driver, path]
    try:
        run = subprocess.run(command, capture_output=True, timeout=args.timeout)
    except subprocess.TimeoutExpired:
        return 'hang', ''
    err = run.stderr.decode(errors='replace')
    for kind, mark in REPORTS.items():
        if mark in err:
            return kind, err
    if run.returncode in (0, 1):
        return ('read' if run.returncode == 0 else 'refused'), ''
    return 'crash %d' % run.returncode, err


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--driver', required=True)
    parser.add_argument('--count', type=int, default=1500)
    parser.add_argument('--seed', type=int, default=1)
    parser.add_argument('--jobs', type=int, default=3)
    parser.add_argument('--timeout', type=float, default=60)
    parser.add_argument('--wrapper', default='')
    parser.add_argument('--keep', help='folder for the copies that caused a finding')
    parser.add_argument('--outcomes', help='file for the outcome of every copy, one line each (to compare runs)')
    parser.add_argument('workbooks', nargs='+')
    args = parser.parse_args()
    originals = [(os.path.basename(p), open(p, 'rb').read()) for p in args.workbooks]
    counts, findings, outcomes = {}, [], []
    with tempfile.TemporaryDirectory() as work, concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        jobs = {}
        for i in range(args.count):
            name, data = originals[i % len(originals)]
            path = os.path.join(work, '%05d_%s' % (i, name))
            with open(path, 'wb') as f:
                f.write(damaged(data, random.Random(args.seed * 1000003 + i)))
            jobs[pool.submit(read, args, path)] = path
        for job in concurrent.futures.as_completed(jobs):
            kind, err = job.result()
            counts[kind] = counts.get(kind, 0) + 1
            outcomes.append('%s %s' % (os.path.basename(jobs[job]), kind))
            if kind not in ('read', 'refused'):
                path = jobs[job]
                findings.append((os.path.basename(path), kind, err))
                if args.keep:
                    os.makedirs(args.keep, exist_ok=True)
                    with open(path, 'rb') as src, open(os.path.join(args.keep, os.path.basename(path)), 'wb') as dst:
                        dst.write(src.read())
                    with open(os.path.join(args.keep, os.path.basename(path) + '.log'), 'w') as log:
                        log.write(err)
    if args.outcomes:
        with open(args.outcomes, 'w') as f:
            f.write(''.join(line + '\n' for line in sorted(outcomes)))
    print('tried %d copies of %d workbooks (seed %d)' % (args.count, len(originals), args.seed))
    for kind in sorted(counts):
        print('  %-10s %d' % (kind, counts[kind]))
    for name, kind, err in sorted(findings):
        first = next((l for l in err.splitlines() if any(m in l for m in REPORTS.values())), '')
        print('%s: %s %s' % (name, kind, first.strip()))
    return 1 if findings else 0


if __name__ == '__main__':
    sys.exit(main())
