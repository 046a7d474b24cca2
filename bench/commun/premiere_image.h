// L'instant de la première image, écrit de même par le programme et par
// l'étalon : l'horloge monotone du système (celle que lit time.monotonic_ns de
// Python), en nanosecondes, sur la sortie standard ; puis le processus
// s'arrête aussitôt, sans rien défaire, pour que la fin ne compte pas.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

inline void NoterPremiereImageEtArreter() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  char texte[32];
  const int n = std::snprintf(texte, sizeof texte, "%lld\n", (long long)t.tv_sec * 1000000000LL + t.tv_nsec);
  if (n > 0 && write(STDOUT_FILENO, texte, size_t(n)) < 0) std::_Exit(2);
  std::_Exit(0);
}
