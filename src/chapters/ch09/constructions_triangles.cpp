// Chapitre 9, somme des angles d'un triangle : trois constructions où [BC]
// porte un rapporteur fixé à chaque bout ; l'élève glisse A jusqu'à ce que le
// triangle ait les angles demandés, dont l'un se calcule d'abord par la somme
// des angles (triangle quelconque 374, rectangle 375, isocèle 376).
#include <cmath>
#include <string>

#include "chapters/ch09/exo5ch09.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/panneau_outils.h"
#include "page_engine/constructions.h"
#include "page_engine/createurs.h"
#include "page_engine/hasard.h"
#include "page_engine/primitives.h"
#include "page_engine/souris.h"
#include "page_engine/zone.h"

namespace {

constexpr int coursSommeAngles = 1091;

struct TconstructionTriangle {
  const char* titre;
  double largeurCadre;
  const char* ligne2;
  const char* avantB;  // la ligne 3,5 : ce texte, l'angle en B, puis apresB
  const char* apresB;  // nullptr : l'angle en A suit (374)
  const char* calcul;  // la ligne 3 de la solution, avant l'angle en C
};
const TconstructionTriangle constructions[] = {
    {"Somme des angles d'un triangle - Construction 1", 28.5, "Placer le point A de façon à avoir :", "$3ABC$1 = ",
     nullptr, "$3ACB$1 = 180° - $3ABC$1 - $3BAC$1 = "},
    {"Somme des angles d'un triangle - Construction 2", 35, "Placer le point A de façon à avoir le triangle",
     "ABC rectangle en A avec : $3ABC$1 = ", "°.", "$3ACB$1 = 90° - $3ABC$1 = "},
    {"Somme des angles d'un triangle - Construction 3", 35, "Placer le point A de façon à avoir le triangle",
     "ABC isocèle en B avec : $3ABC$1 = ", "°.", "$3ACB$1 = (180° - $3ABC$1) : 2 = "},
};

int Rang(const TdonneesCommunes& c) { return c.exercice < 374 ? 0 : (c.exercice > 376 ? 2 : c.exercice - 374); }

// Les angles à obtenir en B (valeurs 1), en C (valeurs 2) et en A (valeurs 3).
void TirerAngles(Tzone* z, int rang) {
  if (rang == 0) {
    // Trois angles deux à deux différents, aucun droit en A : seul l'angle en C est tiré de nouveau.
    z->valeurs[1] = 36 + 2 * Hasard(15);
    do {
      z->valeurs[2] = 40 + 2 * Hasard(15);
      z->valeurs[3] = 180 - z->valeurs[1] - z->valeurs[2];
    } while (z->valeurs[2] == z->valeurs[1] || z->valeurs[3] == z->valeurs[1] || z->valeurs[3] == z->valeurs[2] ||
             z->valeurs[3] == 90);
  } else if (rang == 1) {
    const int a = Hasard(15);
    z->valeurs[1] = 36 + 2 * a;
    z->valeurs[2] = 54 - 2 * a;
    z->valeurs[3] = 90;
  } else {
    const int a = Hasard(10);
    z->valeurs[2] = 36 + 2 * a;
    z->valeurs[1] = 108 - 4 * a;
    z->valeurs[3] = 36 + 2 * a;
  }
}

void EnonceConstructionTriangle(TdonneesCommunes& c) {
  const int rang = Rang(c);
  const TconstructionTriangle& t = constructions[rang];
  DefinirExercice(c, t.titre, 1, 3, coursSommeAngles);
  c.reponseAcceptee = true;
  PlacerFigureEnonce(c);
  EncadrerEnonce(c, t.largeurCadre, 4);
  ImposerDeuxOutils(c, typeOutilRapporteur, typeOutilRapporteur);
  EcrireEnonce(c, t.ligne2, 2);
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  // L'angle en B va jusqu'à 108° (376) : A passe alors à 2,2 à gauche de B,
  // hors de la vue ordinaire ; la vue s'élargit pour qu'il y tienne.
  z->echelle /= 1.25;
  CalculerBornes(z);
  z->outils[1].rayon = 6.0;
  z->outils[2].rayon = 6.0;
  AjouterPoint(z, "B", clNoir, -3.5, -4, -1, -0.4);
  AjouterPoint(z, "C", clNoir, 3.5, -4, 0.3, -0.4);
  TirerAngles(z, rang);
  AjouterPointLibre(z, "A", clBleu, -4, 4);
  DeplacerEtiquette(z, "A", -0.5, -1.5);
  // Chaque rapporteur reste sur son bout de [BC] ; on peut le tourner.
  PlacerOutil(z, 1, "B", "C");
  PlacerOutil(z, 2, "C", "B");
  z->outils[1].positionFixe = true;
  z->outils[2].positionFixe = true;
  const std::string suite = t.apresB ? std::string(t.apresB) : "°  et $3BAC$1 = " + TexteValeur(z, 3) + "°.";
  EcrireEnonce(c, t.avantB + TexteValeur(z, 1) + suite, 3.5);
  DefinirAimants(z, "B C");
}

// Le premier angle mal respecté (1 en B, 2 en C), 0 si aucun. L'angle en A
// n'est jamais mesuré : de bons angles en B et en C le donnent.
int AngleManque(const Tzone* z) {
  if (std::fabs(MesurerAngle(z, "A", "B", "C") - z->valeurs[1]) >= toleranceAngleCh09) return 1;
  if (std::fabs(MesurerAngle(z, "B", "C", "A") - z->valeurs[2]) >= toleranceAngleCh09) return 2;
  return 0;
}

void ValiderConstructionTriangle(TdonneesCommunes& c) {
  switch (AngleManque(c.zoneFigureEnonce)) {
    case 0: return AccepterReponse(c);
    case 1: AjouterLigneSolution(c, "L'angle $3ABC$1 n'a pas été bien respecté."); break;
    default: AjouterLigneSolution(c, "L'angle $3ACB$1 n'a pas été bien respecté.");
  }
  AfficherFaux(c);
}

// Le secteur vert de l'angle saillant en s, quel que soit le côté de [BC] où est A.
void SecteurSaillant(Tzone* z, const char* nom, const char* s, const char* a, const char* b) {
  const double xs = AbscisseObjet(z, s), ys = OrdonneeObjet(z, s);
  const double direct = (AbscisseObjet(z, a) - xs) * (OrdonneeObjet(z, b) - ys) -
                        (OrdonneeObjet(z, a) - ys) * (AbscisseObjet(z, b) - xs);
  AjouterCodageAngle(z, nom, s, direct >= 0 ? a : b, direct >= 0 ? b : a, 0.8, clLime, codageAngleSecteur);
}

void SolutionConstructionTriangle(TdonneesCommunes& c) {
  const int rang = Rang(c);
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  // La solution dit que A est bien placé : s'il ne l'est pas, il va à sa place,
  // au-dessus de [BC].
  if (AngleManque(z) != 0) {
    const double b = z->valeurs[1] * M_PI / 180, a = (z->valeurs[1] + z->valeurs[2]) * M_PI / 180;
    const double bc = DistancePoints(z, "B", "C"), ba = bc * std::sin(z->valeurs[2] * M_PI / 180) / std::sin(a);
    PlacerPoint(z, "A", AbscisseObjet(z, "B") + ba * std::cos(b), OrdonneeObjet(z, "B") + ba * std::sin(b));
  }
  if (rang == 1) AjouterAngleDroit(z, "m1", "A", "B", "C", 0.4, clRouge, remplissagePlein);
  if (rang == 2) {
    SecteurSaillant(z, "m2", "A", "B", "C");
    SecteurSaillant(z, "m3", "C", "A", "B");
  }
  AjouterPolygone(z, "p2", "A B C", clNoir);
  EcrireSolution(c, constructions[rang].calcul + TexteValeur(z, 2) + "°.", 3);
  EcrireSolution(c, "Le point A est correctement placé.", 4.5);
}

const TexerciceChapitre lignes[] = {
    {374, 376, EnonceConstructionTriangle, ValiderConstructionTriangle, SolutionConstructionTriangle},
};

}  // namespace

const TgroupeExercices exercicesConstructionsTrianglesCh09 = lignes;
