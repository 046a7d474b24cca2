#!/usr/bin/env python3
"""Démarrage et mémoire du programme face à une fenêtre vide de Qt 6.

Mesure, de même pour les deux, le temps du lancement (exec) à la première
image montrée : le programme tel qu'il démarre, dont l'écran d'accueil peint
et montré arrête le processus (demarrage_accueil), et l'étalon, une fenêtre
vide de 800 x 600 arrêtée de même à sa première peinture
(demarrage_fenetre_vide). Chacun écrit l'instant de sa première image sur
l'horloge monotone du système ; le script le compare à l'instant d'avant le
lancement, sur la même horloge : ni la fin du processus, ni ce que le
programme fait après sa première image (bâtir ses pages) ne comptent.

Les deux se lancent tour à tour (après un tour d'échauffement chacun), « tours »
fois chacun. On donne pour chacun la médiane du temps jusqu'à la première
image, le plus court et le plus long, la médiane de la mémoire résidente la
plus haute, puis le rapport des médianes et la médiane des rapports de chaque
paire de lancements voisins (moins sensible à une machine dont la vitesse
change).

    python3 bench/demarrage.py [dossier des programmes, par défaut build/release/bin] [tours, par défaut 21]

Sans affichage, la plateforme de Qt est « offscreen » (QT_QPA_PLATFORM la
remplace).
"""
import os
import statistics
import subprocess
import sys
import time


def Lancer(programme):
    """Temps (s) du lancement à la première image, et mémoire résidente la plus haute (Kio)."""
    debut = time.monotonic_ns()
    processus = subprocess.Popen([programme], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                 stderr=subprocess.DEVNULL)
    sortie = processus.stdout.read()
    _, etat, usage = os.wait4(processus.pid, 0)
    code = os.waitstatus_to_exitcode(etat)
    if code != 0:
        sys.exit(f"{programme} s'est arrêté avec le code {code}")
    try:
        image = int(sortie.split()[0])
    except (IndexError, ValueError):
        sys.exit(f"{programme} n'a pas écrit l'instant de sa première image")
    return (image - debut) / 1e9, usage.ru_maxrss


def main():
    dossier = sys.argv[1] if len(sys.argv) > 1 else os.path.join("build", "release", "bin")
    tours = int(sys.argv[2]) if len(sys.argv) > 2 else 21
    os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
    programmes = {"programme": os.path.join(dossier, "demarrage_accueil"),
                  "fenetre vide": os.path.join(dossier, "demarrage_fenetre_vide")}
    for p in programmes.values():
        if not os.access(p, os.X_OK):
            sys.exit(f"{p} manque : construire d'abord (cmake --build build/release)")
    mesures = {nom: [] for nom in programmes}
    for p in programmes.values():
        Lancer(p)  # échauffement : bibliothèques et polices dans le cache du système
    for _ in range(tours):
        for nom, p in programmes.items():
            mesures[nom].append(Lancer(p))
    medianes = {}
    for nom, m in mesures.items():
        duree = statistics.median(d for d, _ in m)
        memoire = statistics.median(r for _, r in m)
        medianes[nom] = (duree, memoire)
        print(f"{nom:13s} première image {duree * 1000:7.1f} ms   mémoire {memoire / 1024:6.1f} Mio   "
              f"(de {min(d for d, _ in m) * 1000:.1f} à {max(d for d, _ in m) * 1000:.1f} ms)")
    (dp, mp), (dv, mv) = medianes["programme"], medianes["fenetre vide"]
    paires = statistics.median(a / b for (a, _), (b, _) in zip(mesures["programme"], mesures["fenetre vide"]))
    print(f"rapports      première image {dp / dv:.2f} (médiane des paires {paires:.2f})   mémoire {mp / mv:.2f}")


if __name__ == "__main__":
    main()
