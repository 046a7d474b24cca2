// Le générateur de hasard unique du système.
#include "page_engine/hasard.h"

#include <chrono>
#include <deque>
#include <random>

namespace {

std::mt19937& Generateur() {
  // Semé sur l'horloge une fois : chaque séance tire une autre suite.
  static std::mt19937 generateur(static_cast<uint32_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count() ^
      std::chrono::system_clock::now().time_since_epoch().count()));
  return generateur;
}

std::deque<int>& TiragesImposes() {
  static std::deque<int> tirages;
  return tirages;
}

// Le générateur est semé au démarrage, avant la fiche principale.
[[maybe_unused]] const bool semeAuDemarrage = (Generateur(), true);

}  // namespace

int Hasard(int n) {
  if (n <= 0) return 0;
  auto& imposes = TiragesImposes();
  if (!imposes.empty()) {
    const int v = imposes.front();
    imposes.pop_front();
    return v;
  }
  return std::uniform_int_distribution<int>(0, n - 1)(Generateur());
}

void SemerHasard(uint32_t graine) { Generateur().seed(graine); }

void ImposerTirages(std::initializer_list<int> valeurs) {
  for (int v : valeurs) TiragesImposes().push_back(v);
}

void ImposerTirage(int valeur) { TiragesImposes().push_back(valeur); }

void OublierTiragesImposes() { TiragesImposes().clear(); }

int TiragesImposesRestants() { return static_cast<int>(TiragesImposes().size()); }
