// Chapitre 11 : le prisme sur quadrillage des séries « Trouver dans un prisme
// donné » et « Créer un prisme ».
#include "chapters/ch11/prisme.h"

#include <string>

#include "chapters/chapitres.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/nombres.h"
#include "page_engine/prisme_grille.h"
#include "page_engine/zone.h"

namespace {
// Builds a right prism on the perspective grid from lists of base cells, reads its counts back and
// turns them into worked solution lines. CasesDeBase expands the ranges, PoserPrismeGrille gives
// them to the prism of the statement figure, and ComptesPrisme later takes its numbers from that
// same prism. The Ecrire functions receive these counts as an argument, so the prism must have
// been placed before the counts are taken.
std::string Nombre(double x) { return ReelEnTexte(x); }
}  // namespace

TensembleCases CasesDeBase(const TbaseCases& base) {
  TensembleCases cases;
  for (const TplageCases& p : base.plages) {
    // Unused slots are zero-initialised, so a short list stops here; a list that fills all ten
    // slots ends with the loop itself. The ranges {1, 10} and {14, 20} give 10 + 7 = 17 cells.
    if (p.de == 0) break;
    for (int n = p.de; n <= p.a; ++n) cases.Ajouter(n);
  }
  return cases;
}

TobjetPrisme* PoserPrismeGrille(TdonneesCommunes& c, int largeur, int hauteur, const TensembleCases& base,
                                double h) {
  PlacerFigureEnonceTaille(c, largeur, hauteur);
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return nullptr;
  AjouterPrismeGrille(z);
  TobjetPrisme* p = PrismeDe(z);
  if (!p) return nullptr;
  p->basesChoisies = base;
  p->hauteur = h;
  // Must follow the two assignments above, so that the update works on the new base and height.
  MettreAJourPrismeGrille(z);
  return p;
}

TcomptesPrisme ComptesPrisme(const TdonneesCommunes& c) {
  const TobjetPrisme* p = PrismeDe(c.zoneFigureEnonce);
  if (!p) return {};
  // Hidden vertices and hidden lateral faces are each the sum of two separate counters of the
  // prism.
  return {NombreSommetsBase(*p), PerimetreBase(*p), p->comptes[1] + p->comptes[2], p->comptes[3] + p->comptes[4],
          p->hauteur};
}

void EcrireComptageAretes(TdonneesCommunes& c, const TcomptesPrisme& k, double debut, const char* conclusion) {
  const std::string n = Nombre(k.n);
  EcrireLignesSolution(c, {{debut, "On voit " + n + " arêtes sur la base visible."},
                           {debut + 1, "Il y en a donc autant sur la base cachée."},
                           {debut + 2, "On voit " + n + " sommets sur la base visible."},
                           {debut + 3, "Il y a donc " + n + " arêtes qui relient les deux bases."},
                           {debut + 4, conclusion + Nombre(3 * k.n) + " arêtes."}});
}

void EcrireComptageFaces(TdonneesCommunes& c, const TcomptesPrisme& k, double debut, const char* conclusion) {
  const std::string n = Nombre(k.n);
  EcrireLignesSolution(c, {{debut, "On voit " + n + " arêtes sur la base visible."},
                           {debut + 1, "Il y a donc " + n + " faces latérales."},
                           {debut + 2, "Il faut encore ajouter les deux bases."},
                           {debut + 3, conclusion + Nombre(k.n + 2) + " faces."}});
}

// Lateral faces equal base edges, so the visible ones are n - e. With n = 8 and e = 3: 5 visible,
// 3 hidden, and 4 hidden faces once the hidden base is added.
void EcrireComptageFacesCachees(TdonneesCommunes& c, const TcomptesPrisme& k, const char* conclusion) {
  const std::string n = Nombre(k.n);
  EcrireLignesSolution(c, {{2, "L'une des bases est cachée."},
                           {3, "On voit " + n + " arêtes sur la base visible."},
                           {4, "Il y a donc " + n + " faces latérales : " + Nombre(k.n - k.e) + " visibles et " +
                                   Nombre(k.e) + " cachées."},
                           {5, conclusion + Nombre(k.e + 1) + " faces cachées."}});
}

void EcrireComptagePerimetre(TdonneesCommunes& c, const TcomptesPrisme& k) {
  EcrireLignesSolution(c, {{2, "En comptant les carreaux sur le contour de la base visible,"},
                           {3, "on trouve un périmètre de base égal à " + Nombre(k.P) + "."}});
}
