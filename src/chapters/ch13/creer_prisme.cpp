// Chapitre 13, « Créer un prisme » : sur le prisme du quadrillage, l'élève
// règle la hauteur d'un prisme de base donnée (579), choisit les cases de la
// base d'un prisme de hauteur donnée (580), ou les deux (581), jusqu'à un
// volume tiré au hasard. Chaque essai valide écrit le calcul du volume.
#include <string>

#include "chapters/ch13/exo5ch13.h"
#include "chapters/ch13/prismes.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/verifications.h"
#include "page_engine/hasard.h"
#include "page_engine/nombres.h"
#include "page_engine/prisme_grille.h"
#include "page_engine/zone.h"

namespace {

constexpr int coursPrisme = 1134;

// Une hauteur de 2 à 8,9 par dixièmes.
double HauteurTiree() { return (20 + Hasard(70)) / 10.0; }

// Le début commun : la figure du prisme (hauteur 10, cases libres, poignée),
// sans solution préparée ; rend le prisme.
TobjetPrisme* PoserPrisme(TdonneesCommunes& c, const char* titre, int questions, double largeur,
                          double hauteur) {
  DefinirExercice(c, titre, questions, 3, coursPrisme);
  c.texteSolution.clear();
  EncadrerEnonce(c, largeur, hauteur);
  PlacerFigureEnonceTaille(c, 340, 264);
  if (!c.zoneFigureEnonce) return nullptr;
  AjouterPrismeGrille(c.zoneFigureEnonce);
  return PrismeDe(c.zoneFigureEnonce);
}

// Les trois bases figées de 579 : 14, 13 et 14 cases.
const TplageCasesCh13 bases579[][5] = {
    {{25, 26}, {33, 38}, {43, 48}},
    {{31, 31}, {41, 51}, {61, 61}},
    {{1, 10}, {20, 20}, {30, 30}, {40, 40}, {50, 50}},
};

void EnonceExo579(TdonneesCommunes& c) {
  const double h = HauteurTiree();
  TobjetPrisme* p = PoserPrisme(c, "Créer un prisme de base et de volume donnés", 3, 35, 4.5);
  AfficherCalculatrice(c);
  c.valeursAttendues[1] = h;
  double volume = 0;
  if (p) {
    p->basesChoisies = CasesDesPlagesCh13(LigneDeTable(bases579, c.question));
    p->basesModifiables = false;
    p->hauteur = 10;
    MettreAJourPrismeGrille(c.zoneFigureEnonce);
    const int n = NombreCasesBase(*p);
    volume = n * h;
    c.zoneFigureEnonce->valeurs[1] = n;
    c.zoneFigureEnonce->reels[1] = volume;
  }
  EcrireLignesEnonce(c, {{2, "L'unité de longueur est le côté d'un carreau."},
                         {3, "Déplacer le point bleu de façon que le"},
                         {4, "volume du prisme soit égal à " + ReelEnTexteVirgule(volume) + "."}});
  EcrireRemarqueHasard(c, 10);
}

void EnonceExo580(TdonneesCommunes& c) {
  TobjetPrisme* p = PoserPrisme(c, "Créer un prisme de volume et de hauteur donnés", 1, 38, 4.5);
  AfficherCalculatrice(c);
  const double h = HauteurTiree();
  const int base = 5 + Hasard(20);
  const double volume = base * h;
  c.valeursAttendues[1] = volume;
  if (p) {
    p->hauteur = h;
    p->poigneeHauteur = false;
    MettreAJourPrismeGrille(c.zoneFigureEnonce);
    c.zoneFigureEnonce->valeurs[4] = base;
  }
  EcrireLignesEnonce(c, {{2, "L'unité de longueur est le côté d'un carreau."},
                         {3, "En cliquant dans le quadrillage, créer un prisme"},
                         {4, "dont le volume soit égal à " + ReelEnTexteVirgule(volume) + "."}});
  EcrireRemarqueHasard(c, 10);
}

void EnonceExo581(TdonneesCommunes& c) {
  TobjetPrisme* p = PoserPrisme(c, "Créer un prisme de volume donné", 1, 38, 5.5);
  const int hauteur = 1 + Hasard(9), base = 5 + Hasard(20);
  const int volume = base * hauteur;
  c.valeursAttendues[1] = volume;
  if (p) {
    c.zoneFigureEnonce->valeurs[3] = hauteur;
    c.zoneFigureEnonce->valeurs[4] = base;
    p->hauteur = 10;
    MettreAJourPrismeGrille(c.zoneFigureEnonce);
  }
  EcrireLignesEnonce(c, {{2, "L'unité de longueur est le côté d'un carreau."},
                         {3, "En cliquant dans le quadrillage, et en modifiant"},
                         {4, "la hauteur, créer un prisme"},
                         {5, "dont le volume soit égal à " + ReelEnTexteVirgule(volume) + "."}});
  EcrireRemarqueHasard(c, 10);
}

// Le jugement commun : une base pleine d'un seul morceau, sinon l'essai n'est
// pas compté ; le calcul du volume ; puis la condition de l'exercice. Juste,
// le prisme se fige (figerBase, figerHauteur).
void JugerPrisme(TdonneesCommunes& c, bool (*juste)(const TdonneesCommunes&, const TobjetPrisme&, int),
                 bool figerBase, bool figerHauteur) {
  Tzone* z = c.zoneFigureEnonce;
  TobjetPrisme* p = PrismeDe(z);
  if (!p || !VerifierPrismePlein(c)) return;
  const int n = NombreCasesBase(*p);
  if (c.exercice != 579) z->valeurs[1] = n;
  EcrireVolumeCompteCh13(c, n, p->hauteur, 2);
  if (!juste(c, *p, n)) return AfficherFaux(c);
  AccepterReponse(c);
  if (figerBase) p->basesModifiables = false;
  if (figerHauteur) p->poigneeHauteur = false;
  MettreAJourPrismeGrille(z);
}

void ValiderExo579(TdonneesCommunes& c) {
  JugerPrisme(
      c, [](const TdonneesCommunes& c, const TobjetPrisme& p, int) { return Egal(p.hauteur, c.valeursAttendues[1]); },
      false, true);
}

void ValiderExo580(TdonneesCommunes& c) {
  JugerPrisme(
      c, [](const TdonneesCommunes& c, const TobjetPrisme&, int n) { return n == c.zoneFigureEnonce->valeurs[4]; },
      true, false);
}

void ValiderExo581(TdonneesCommunes& c) {
  JugerPrisme(
      c,
      [](const TdonneesCommunes& c, const TobjetPrisme& p, int n) {
        return Egal(n * p.hauteur, c.valeursAttendues[1]);
      },
      true, true);
}

const TexerciceChapitre lignes[] = {
    {579, 579, EnonceExo579, ValiderExo579},
    {580, 580, EnonceExo580, ValiderExo580},
    {581, 581, EnonceExo581, ValiderExo581},
};

}  // namespace

const TgroupeExercices exercicesCreerPrismeCh13 = lignes;
