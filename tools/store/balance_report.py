#!/usr/bin/env python3
"""How the economy feels to a player: the simulated player plays from a fresh store for a while on a
few seeds, buying weapons as it goes; its log says every half minute what it holds. This plots coins,
weapons owned and missions cleared over play time and prints how long an average player needs to
earn each weapon's price.

    tools/store/balance_report.py [--seconds 3600] [--seeds 1 2 3] [--binary build/release/app/vaskstrike]
                                  [--png balance.png]

Needs matplotlib (tools/install-balance-tools.sh). The runs go side by side, two at a time.
"""
import argparse
import concurrent.futures
import json
import pathlib
import re
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
LINE = re.compile(r"balance: t=(\d+) coins=(-?\d+) spent=(\d+) weapons=(\d+) cleared=(\d+)")


def run(binary, seconds, seed):
    """One run on a fresh data folder: its samples (t, coins, spent, weapons, cleared) and summary."""
    with tempfile.TemporaryDirectory(prefix=f"vask-balance-{seed}-") as folder:
        log = pathlib.Path(folder) / "log.txt"
        out = subprocess.run([binary, "--headless", "--autoplay", "--seconds", str(seconds), "--seed", str(seed),
                              "--data-dir", folder, "--log-file", str(log)],
                             capture_output=True, text=True, check=True).stdout
        samples = [tuple(map(int, m.groups())) for m in LINE.finditer(log.read_text())]
    summary = next((l for l in out.splitlines() if l.startswith("summary:")), "")
    return samples, summary


def earned(sample):
    t, coins, spent, _, _ = sample
    return coins + spent


def time_to_earn(samples, price):
    """Seconds of play until the coins earned reach `price`; None when the run never got there."""
    for sample in samples:
        if earned(sample) >= price:
            return sample[0]
    return None


def extrapolated(runs, price):
    """Minutes for an average player, from the average earning rate when the runs fall short."""
    times = [time_to_earn(samples, price) for samples in runs]
    if all(t is not None for t in times):
        return sum(times) / len(times) / 60, False
    rate = sum(earned(s[-1]) / max(1, s[-1][0]) for s in runs) / len(runs)
    return price / max(rate, 1e-9) / 60, True


def plot(runs, seeds, png):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    fig, axes = plt.subplots(3, 1, figsize=(9, 9), sharex=True)
    for samples, seed in zip(runs, seeds):
        minutes = [s[0] / 60 for s in samples]
        axes[0].plot(minutes, [s[1] for s in samples], label=f"seed {seed}")
        axes[1].step(minutes, [s[3] for s in samples], where="post")
        axes[2].step(minutes, [s[4] for s in samples], where="post")
    for ax, title in zip(axes, ["coins held", "weapons owned", "missions cleared"]):
        ax.set_ylabel(title)
        ax.grid(alpha=0.3)
    axes[0].legend()
    axes[2].set_xlabel("minutes of play")
    fig.suptitle("The simulated player from a fresh store")
    fig.tight_layout()
    fig.savefig(png, dpi=110)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seconds", type=int, default=3600)
    parser.add_argument("--seeds", type=int, nargs="+", default=[1, 2, 3])
    parser.add_argument("--binary", default=str(ROOT / "build" / "release" / "app" / "vaskstrike"))
    parser.add_argument("--png", default="balance.png")
    args = parser.parse_args()
    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
        results = list(pool.map(lambda seed: run(args.binary, args.seconds, seed), args.seeds))
    runs = [samples for samples, _ in results]
    for seed, (samples, summary) in zip(args.seeds, results):
        print(f"seed {seed}: {summary}")
    plot(runs, args.seeds, args.png)
    print(f"plot: {args.png}")
    table = json.loads((ROOT / "assets" / "data" / "weapons.json").read_text())["weapons"]
    print("| ID | weapon | price | minutes to earn it |")
    print("|---|---|---|---|")
    for weapon in table:
        if "price" not in weapon:
            continue
        minutes, guessed = extrapolated(runs, weapon["price"])
        shown = f"~{minutes:.0f} (extrapolated)" if guessed else f"{minutes:.0f}"
        print(f"| {weapon['id']} | {weapon['name']} | {weapon['price']} | {shown} |")
    return 0


if __name__ == "__main__":
    sys.exit(main())
