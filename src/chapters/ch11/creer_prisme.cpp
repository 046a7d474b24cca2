// Chapitre 11, « Créer un prisme » (494 à 498) : l'élève clique les cases du
// quadrillage pour bâtir un prisme d'un nombre donné de sommets, d'arêtes, de
// faces, de faces cachées, ou d'un périmètre de base donné. La vérification
// refuse d'abord une base vide, en morceaux ou trouée, puis écrit le comptage
// du prisme de l'élève, juste ou non, et le compare à la cible.
#include <string>

#include "chapters/ch11/exo5ch11.h"
#include "chapters/ch11/prisme.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/verifications.h"
#include "page_engine/nombres.h"
#include "page_engine/prisme_grille.h"
#include "page_engine/zone.h"

namespace {

struct TprismeACreer {
  const char* titre;
  double colonnes, lignes;
  int cibles[3];
  // La ligne de la cible, son début et sa fin ; les autres lignes.
  double ligneCible;
  const char* avantCible;
  const char* apresCible;
  TligneBalisee autres[3];
  int (*compte)(const TcomptesPrisme&);
  void (*comptage)(TdonneesCommunes&, const TcomptesPrisme&);
};

const TprismeACreer prismes[] = {
    {"Créer un prisme de nombre de sommets donné", 30, 3.5, {12, 16, 20}, 3, "créer un prisme ayant ", " sommets.",
     {{2, "En cliquant dans le quadrillage,"}},
     [](const TcomptesPrisme& k) { return 2 * k.n; },
     [](TdonneesCommunes& c, const TcomptesPrisme& k) {
       EcrireLignesSolution(c, {{2, "Il y a " + ReelEnTexte(k.n) + " sommets sur la base visible."},
                                {3, "Il y en a autant sur la base cachée."},
                                {4, "Ce prisme possède donc au total " + ReelEnTexte(2 * k.n) + " sommets."}});
     }},
    {"Créer un prisme de nombre d'arêtes donné", 30, 3.5, {18, 24, 36}, 3, "créer un prisme ayant ", " arêtes.",
     {{2, "En cliquant dans le quadrillage,"}},
     [](const TcomptesPrisme& k) { return 3 * k.n; },
     [](TdonneesCommunes& c, const TcomptesPrisme& k) {
       EcrireComptageAretes(c, k, 2, "Votre prisme possède donc au total ");
     }},
    {"Créer un prisme de nombre de faces donné", 30, 3.5, {8, 12, 18}, 3, "créer un prisme ayant ", " faces.",
     {{2, "En cliquant dans le quadrillage,"}},
     [](const TcomptesPrisme& k) { return k.n + 2; },
     [](TdonneesCommunes& c, const TcomptesPrisme& k) {
       EcrireComptageFaces(c, k, 2, "Votre prisme possède donc au total ");
     }},
    {"Créer un prisme de nombre de faces cachées donné", 31, 5.5, {5, 7, 4}, 3, "créer un prisme ayant ",
     " faces cachées.",
     {{2, "En cliquant dans le quadrillage,"},
      {4, "(les faces partiellement visibles seront"},
      {5, " considérées comme visibles)"}},
     [](const TcomptesPrisme& k) { return k.e + 1; },
     [](TdonneesCommunes& c, const TcomptesPrisme& k) {
       EcrireComptageFacesCachees(c, k, "Ce prisme possède donc en tout ");
     }},
    {"Créer un prisme de périmètre de base donné", 38, 4.5, {12, 16, 30}, 4,
     "dont le périmètre de base soit égal à ", ".",
     {{2, "L'unité de longueur est le côté d'un carreau."}, {3, "En cliquant dans le quadrillage, créer un prisme"}},
     [](const TcomptesPrisme& k) { return k.P; }, EcrireComptagePerimetre},
};

const TprismeACreer& PrismeACreer(const TdonneesCommunes& c) { return LigneDeTable(prismes, c.exercice - 493); }

void EnonceCreerPrisme(TdonneesCommunes& c) {
  const TprismeACreer& d = PrismeACreer(c);
  const int cible = d.cibles[RangQuestion(c, 3)];
  DefinirExercice(c, d.titre, 3, 2);
  c.valeursAttendues[1] = cible;
  c.texteSolution.clear();
  EncadrerEnonce(c, d.colonnes, d.lignes);
  // Les lignes dans l'ordre, celle de la cible à sa place.
  for (const TligneBalisee& l : d.autres)
    if (l.texte && l.ligne < d.ligneCible) EcrireEnonce(c, l.texte, l.ligne);
  EcrireEnonce(c, d.avantCible + ReelEnTexte(cible) + d.apresCible, d.ligneCible);
  for (const TligneBalisee& l : d.autres)
    if (l.texte && l.ligne > d.ligneCible) EcrireEnonce(c, l.texte, l.ligne);
  if (TobjetPrisme* p = PoserPrismeGrille(c, 340, 264, {}, 8)) {
    p->hauteurAffichee = false;
    MettreAJourPrismeGrille(c.zoneFigureEnonce);
  }
}

void ValiderCreerPrisme(TdonneesCommunes& c) {
  if (!VerifierPrismePlein(c)) return;
  const TprismeACreer& d = PrismeACreer(c);
  const TcomptesPrisme k = ComptesPrisme(c);
  d.comptage(c, k);
  if (d.compte(k) != int(c.valeursAttendues[1])) return AfficherFaux(c);
  AccepterReponse(c);
  if (TobjetPrisme* p = PrismeDe(c.zoneFigureEnonce)) p->basesModifiables = false;
}

const TexerciceChapitre lignes[] = {
    {494, 498, EnonceCreerPrisme, ValiderCreerPrisme},
};

}  // namespace

const TgroupeExercices exercicesCreerPrismeCh11 = lignes;
