#!/usr/bin/env python3
"""Ouverture de chacun des 457 exercices, réunie sur plusieurs processus.

Lance tour à tour, N fois chacun, un ou plusieurs programmes de mesure
mesure_ouvrir_exercice (par exemple celui d'une branche et celui de main) ;
chaque lancement ouvre une fois chaque exercice (première ouverture dans le
processus, après le démarrage), puis cinq tours de plus (processus chaud).
Pour chaque programme et chaque genre d'ouverture, un exercice compte la
médiane de ses N lancements ; on donne la médiane, le 95e centile et le pire
de ces médianes, et combien dépassent 5 ms.

    python3 bench/ouvertures.py [tours] programme [programme ...]

Sans affichage, la plateforme de Qt est « offscreen ».
"""
import collections
import os
import statistics
import subprocess
import sys
import tempfile


def Lancer(programme):
    """Les durées (ms) d'un lancement, par genre puis par exercice."""
    with tempfile.NamedTemporaryFile(suffix=".csv") as f:
        env = dict(os.environ, OUVERTURES_CSV=f.name)
        subprocess.run([programme, "--benchmark_filter=Chaque"], env=env, check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        durees = collections.defaultdict(dict)
        for ligne in open(f.name, encoding="ascii"):
            genre, exercice, ms = ligne.strip().split(";")
            durees[genre][int(exercice)] = float(ms)
        return durees


def Rang(valeurs, q):
    valeurs = sorted(valeurs)
    return valeurs[min(len(valeurs) - 1, int(q * (len(valeurs) - 1) + 0.5))]


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    tours = int(sys.argv[1])
    programmes = sys.argv[2:]
    os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
    # programme -> genre -> exercice -> durées des lancements
    vues = {p: collections.defaultdict(lambda: collections.defaultdict(list)) for p in programmes}
    for _ in range(tours):
        for p in programmes:
            for genre, par_exercice in Lancer(p).items():
                for exercice, ms in par_exercice.items():
                    vues[p][genre][exercice].append(ms)
    for p in programmes:
        print(p)
        for genre in ("neuve", "chaud"):
            medianes = {n: statistics.median(v) for n, v in vues[p][genre].items()}
            pire = max(medianes, key=medianes.get)
            print(f"  {genre} : {len(medianes)} exercices, médiane {Rang(medianes.values(), 0.5):.2f} ms, "
                  f"95e centile {Rang(medianes.values(), 0.95):.2f} ms, pire {medianes[pire]:.2f} ms ({pire}), "
                  f"{sum(v > 5 for v in medianes.values())} au-dessus de 5 ms")


if __name__ == "__main__":
    main()
