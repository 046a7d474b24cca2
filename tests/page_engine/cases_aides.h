// Ensembles de cases écrits comme les exercices les donnent : "1-36, 41-46, 51".
#pragma once

#include <string>

#include "page_engine/objets.h"

// Reads the list once from left to right through a shared index, adding lone numbers and whole
// ranges, both ends included, to the returned set.
inline TensembleCases Cases(const std::string& liste) {
  TensembleCases cases;
  std::size_t i = 0;
  auto nombre = [&] {
    while (i < liste.size() && (liste[i] == ' ' || liste[i] == ',')) ++i;
    int n = 0;
    while (i < liste.size() && liste[i] >= '0' && liste[i] <= '9') n = 10 * n + (liste[i++] - '0');
    return n;
  };
  while (i < liste.size()) {
    const int de = nombre();
    int a = de;
    if (i < liste.size() && liste[i] == '-') {
      ++i;
      a = nombre();
    }
    // A lone 51 keeps a equal to de and adds one number; 41-46 adds six.
    for (int n = de; n <= a; ++n) cases.Ajouter(n);
  }
  return cases;
}
