// Le chapitre 5 dans le balayage des exercices : ses exercices construits, et
// le script du graphique à corriger (207), dont la réponse se donne sur la
// figure.
#include <string>

#include "balayage.h"
#include "page_engine/zone.h"

namespace {

// 207 : les ordonnées (valeurs du graphique) où mettre A, B, C. Juste : les
// places proportionnelles (un seul point bouge, celui que nomme la table de
// l'exercice, aucun en question 2) ; fausse : les places de départ, sauf en
// question 2, où A quitte la droite.
bool JouerExo207(Balayeur& b, bool juste) {
  static const double justes[4][3] = {{5, 10, 15}, {4, 10, 14}, {2, 2.5, 4}, {4.5, 12, 15}};
  static const double fausses[4][3] = {{5, 10, 5}, {5, 10, 14}, {2, 7.5, 4}, {5, 12, 15}};
  const int q = b.c.question;
  if (q < 1 || q > 4) return false;
  const double* valeurs = juste ? justes[q - 1] : fausses[q - 1];
  const char* const points[] = {"A", "B", "C"};
  for (int i = 0; i < 3; ++i) {
    const Tzone* z = b.c.zoneFigureEnonce;
    if (OrdonneeObjet(z, points[i]) != valeurs[i] - 8)
      b.DeplacerPoint(points[i], AbscisseObjet(z, points[i]), valeurs[i] - 8);
  }
  return true;
}

const bool inscrit = InscrireBalayage({5,
                                       {{198, 203}, {205, 207}, {209, 211}, {213, 216}, {218, 221}, {223, 229},
                                        {231, 234}, {236, 237}},
                                       {{207, 207, JouerExo207}}});

}  // namespace
