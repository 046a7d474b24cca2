// Chapitre 12, « Aire latérale » sur le prisme du quadrillage en perspective :
// lire l'aire latérale d'un prisme donné (536), puis créer un prisme d'aire
// latérale donnée en tirant sa hauteur (540), en cliquant sa base (541) ou les
// deux (542). L'unité de longueur est le côté d'un carreau ; l'aire latérale
// est le périmètre de la base, compté en côtés de carreau, fois la hauteur.
#include <initializer_list>
#include <string>
#include <utility>

#include "chapters/ch12/exo5ch12.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/verifications.h"
#include "page_engine/hasard.h"
#include "page_engine/nombres.h"
#include "page_engine/prisme_grille.h"
#include "page_engine/zone.h"

namespace {

constexpr int coursAireLaterale = 1125;
const char* const uniteCarreau = "L'unité de longueur est le côté d'un carreau.";

// La figure à sa taille, et le prisme neuf qu'elle porte.
TobjetPrisme& PoserPrisme(TdonneesCommunes& c, int largeur) {
  PlacerFigureEnonceTaille(c, largeur, 264);
  AjouterPrismeGrille(c.zoneFigureEnonce);
  return *PrismeDe(c.zoneFigureEnonce);
}

// Les cases de la base, par plages de numéros.
void ChoisirBase(TobjetPrisme& p, std::initializer_list<std::pair<int, int>> plages) {
  p.basesChoisies.Vider();
  for (const auto& [de, a] : plages)
    for (int n = de; n <= a; ++n) p.basesChoisies.Ajouter(n);
}

// Le calcul de l'aire latérale sur trois lignes, de la première donnée.
void EcrireCalculAireLaterale(TdonneesCommunes& c, int perimetre, double hauteur, double premiere) {
  const std::string tp = ReelEnTexte(perimetre);
  EcrireLignesSolution(c, {{premiere, "En comptant les carreaux sur le contour de la base visible,"},
                           {premiere + 1, "on trouve un périmètre de base égal à " + tp + "."},
                           {premiere + 2, "Ce qui donne une aire latérale de : " + tp + " $* " +
                                              ReelEnTexteVirgule(hauteur) + " = " +
                                              ReelEnTexteVirgule(perimetre * hauteur)}});
}

// Une hauteur tirée de 2 à 8,9 par pas de 0,1.
double TirerHauteur() { return Hasard(70) / 10.0 + 2; }

// ---------------------------------------------------------------- 536

struct TprismeExo536 {
  double hauteur;
  std::initializer_list<std::pair<int, int>> base;
};

const TprismeExo536 prismesExo536[] = {
    {9, {{25, 26}, {33, 38}, {43, 48}, {55, 56}}},
    {8, {{1, 10}, {14, 20}}},
    {10, {{36, 65}}},
};

void EnonceExo536(TdonneesCommunes& c) {
  DefinirExercice(c, "Calculer l'aire latérale d'un prisme sur quadrillage", 3, 2, coursAireLaterale);
  UnChampReponse(c, typeReponseEntier);
  EncadrerEnonce(c, 36, 3.5);
  EcrireLignesEnonce(c, {{2, uniteCarreau}, {3, "Calculer l'aire latérale de ce prisme."}});
  TobjetPrisme& p = PoserPrisme(c, 320);
  const TprismeExo536& k = LigneDeTable(prismesExo536, c.question);
  p.hauteur = k.hauteur;
  ChoisirBase(p, k.base);
  p.basesModifiables = false;
  p.poigneeHauteur = false;
  MettreAJourPrismeGrille(c.zoneFigureEnonce);
  c.valeursAttendues[1] = PerimetreBase(p) * p.hauteur;
}

void SolutionExo536(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  const TobjetPrisme* p = PrismeDe(z);
  if (!p) return;
  z->valeurs[1] = PerimetreBase(*p);
  EcrireCalculAireLaterale(c, z->valeurs[1], p->hauteur, 2.5);
}

// ---------------------------------------------------------------- 540 à 542

// Le début commun des trois mises en place : titre, figure, prisme.
TobjetPrisme& CreerPrisme(TdonneesCommunes& c, const std::string& titre, int nbQuestions) {
  DefinirExercice(c, titre, nbQuestions, 3, coursAireLaterale);
  c.texteSolution = "";
  return PoserPrisme(c, 340);
}

void EnonceExo540(TdonneesCommunes& c) {
  TobjetPrisme& p = CreerPrisme(c, "Créer un prisme d'aire latérale et de base données", 3);
  Tzone* z = c.zoneFigureEnonce;
  c.valeursAttendues[1] = TirerHauteur();
  AfficherCalculatrice(c);
  const std::initializer_list<std::pair<int, int>> bases[] = {
      {{25, 26}, {33, 38}, {43, 48}},
      {{31, 31}, {41, 51}, {61, 61}},
      {{1, 10}, {20, 20}, {30, 30}, {40, 40}, {50, 50}},
  };
  ChoisirBase(p, LigneDeTable(bases, c.question));
  p.basesModifiables = false;
  p.hauteur = 10;
  MettreAJourPrismeGrille(z);
  z->valeurs[1] = PerimetreBase(p);
  z->reels[1] = z->valeurs[1] * c.valeursAttendues[1];
  EncadrerEnonce(c, 35, 4.5);
  EcrireLignesEnonce(c, {{2, uniteCarreau},
                         {3, "Déplacer le point bleu de façon que l'aire"},
                         {4, "latérale du prisme soit égale à " + ReelEnTexteVirgule(z->reels[1]) + "."}});
  EcrireRemarqueHasard(c, 10);
}

// Lignes 2 et 3 des énoncés de 541 et 542, la quatrième avec l'aire demandée.
void EcrireEnonceBaseACliquer(TdonneesCommunes& c, const std::string& aire) {
  EncadrerEnonce(c, 38, 4.5);
  EcrireLignesEnonce(c, {{2, uniteCarreau},
                         {3, "En cliquant dans le quadrillage, créer un prisme"},
                         {4, "dont l'aire latérale soit égale à " + aire + "."}});
  EcrireRemarqueHasard(c, 10);
}

// Un périmètre pair de 10 à 48.
int TirerPerimetre() { return 2 * (Hasard(20) + 5); }

void EnonceExo541(TdonneesCommunes& c) {
  TobjetPrisme& p = CreerPrisme(c, "Créer un prisme d'aire latérale et de hauteur données", 1);
  Tzone* z = c.zoneFigureEnonce;
  p.hauteur = TirerHauteur();
  AfficherCalculatrice(c);
  z->valeurs[4] = TirerPerimetre();
  c.valeursAttendues[1] = z->valeurs[4] * p.hauteur;
  p.poigneeHauteur = false;
  MettreAJourPrismeGrille(z);
  EcrireEnonceBaseACliquer(c, ReelEnTexteVirgule(c.valeursAttendues[1]));
}

void EnonceExo542(TdonneesCommunes& c) {
  TobjetPrisme& p = CreerPrisme(c, "Créer un prisme d'aire latérale donnée", 1);
  Tzone* z = c.zoneFigureEnonce;
  z->valeurs[3] = Hasard(9) + 1;
  p.hauteur = 10;
  z->valeurs[4] = TirerPerimetre();
  c.valeursAttendues[1] = z->valeurs[3] * z->valeurs[4];
  MettreAJourPrismeGrille(z);
  EcrireEnonceBaseACliquer(c, ReelEnTexte(c.valeursAttendues[1]));
}

// La vérification commune : un prisme plein, son calcul écrit, puis le
// jugement propre à l'exercice ; juste, ce que l'élève réglait est figé.
void ValiderPrismeCree(TdonneesCommunes& c, bool recompterPerimetre) {
  if (!VerifierPrismePlein(c)) return;
  Tzone* z = c.zoneFigureEnonce;
  TobjetPrisme* p = PrismeDe(z);
  if (!p) return;
  if (recompterPerimetre) z->valeurs[1] = PerimetreBase(*p);
  EcrireCalculAireLaterale(c, z->valeurs[1], p->hauteur, 2);
  bool juste = false;
  switch (c.exercice) {
    case 540:
      juste = Egal(c.valeursAttendues[1], p->hauteur);
      break;
    case 541:
      juste = z->valeurs[1] == z->valeurs[4];
      break;
    default:
      juste = Egal(c.valeursAttendues[1], z->valeurs[1] * p->hauteur);
      break;
  }
  if (!juste) return AfficherFaux(c);
  if (c.exercice != 541) p->poigneeHauteur = false;
  if (c.exercice != 540) p->basesModifiables = false;
  MettreAJourPrismeGrille(z);
  AccepterReponse(c);
}

void ValiderExo540(TdonneesCommunes& c) { ValiderPrismeCree(c, false); }
void ValiderExo541(TdonneesCommunes& c) { ValiderPrismeCree(c, true); }
void ValiderExo542(TdonneesCommunes& c) { ValiderPrismeCree(c, true); }

const TexerciceChapitre lignes[] = {
    {536, 536, EnonceExo536, nullptr, SolutionExo536},
    {540, 540, EnonceExo540, ValiderExo540},
    {541, 541, EnonceExo541, ValiderExo541},
    {542, 542, EnonceExo542, ValiderExo542},
};

}  // namespace

const TgroupeExercices exercicesPrismeGrilleCh12 = lignes;
