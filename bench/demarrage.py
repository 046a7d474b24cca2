#!/usr/bin/env python3
"""Démarrage et mémoire du programme face à une fenêtre vide de Qt 6.

Lance tour à tour, sept fois chacun (après un tour d'échauffement), le
programme qui s'arrête dès son écran d'accueil peint (demarrage_accueil) et
l'étalon, une fenêtre vide de 800 x 600 qui s'arrête dès sa première peinture
(demarrage_fenetre_vide). Donne pour chacun la médiane du temps écoulé, du lancement
à la fin, et de la mémoire résidente la plus haute, puis leurs rapports.

    python3 bench/demarrage.py [dossier des programmes, par défaut build/release/bin] [tours]

Sans affichage, la plateforme de Qt est « offscreen » (QT_QPA_PLATFORM la
remplace).
"""
import os
import statistics
import subprocess
import sys
import time


def Lancer(programme):
    """Temps écoulé (s) et mémoire résidente la plus haute (Kio) d'un lancement."""
    debut = time.perf_counter()
    processus = subprocess.Popen([programme], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
    _, etat, usage = os.wait4(processus.pid, 0)
    duree = time.perf_counter() - debut
    processus.returncode = os.waitstatus_to_exitcode(etat)
    if processus.returncode != 0:
        sys.exit(f"{programme} s'est arrêté avec le code {processus.returncode}")
    return duree, usage.ru_maxrss


def main():
    dossier = sys.argv[1] if len(sys.argv) > 1 else os.path.join("build", "release", "bin")
    tours = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
    programmes = {"programme": os.path.join(dossier, "demarrage_accueil"),
                  "fenetre vide": os.path.join(dossier, "demarrage_fenetre_vide")}
    for p in programmes.values():
        if not os.access(p, os.X_OK):
            sys.exit(f"{p} manque : construire d'abord (cmake --build build/release)")
    mesures = {nom: [] for nom in programmes}
    for nom, p in programmes.items():
        Lancer(p)  # échauffement : bibliothèques et polices dans le cache du système
    for _ in range(tours):
        for nom, p in programmes.items():
            mesures[nom].append(Lancer(p))
    medianes = {}
    for nom, m in mesures.items():
        duree = statistics.median(d for d, _ in m)
        memoire = statistics.median(r for _, r in m)
        medianes[nom] = (duree, memoire)
        print(f"{nom:13s} démarrage {duree * 1000:7.1f} ms   mémoire {memoire / 1024:6.1f} Mio   "
              f"(de {min(d for d, _ in m) * 1000:.1f} à {max(d for d, _ in m) * 1000:.1f} ms)")
    (dp, mp), (dv, mv) = medianes["programme"], medianes["fenetre vide"]
    print(f"rapports      démarrage {dp / dv:.2f}   mémoire {mp / mv:.2f}")


if __name__ == "__main__":
    main()
