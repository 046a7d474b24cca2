// Chapitre 13, problèmes : combien de boites cylindriques dans une cuve à
// moitié pleine (582), et le patron d'un prisme droit à base triangulaire dont
// l'élève tire trois sommets sur le quadrillage jusqu'au volume demandé (583).
#include <string>

#include "chapters/ch13/exo5ch13.h"
#include "chapters/ch13/prismes.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/constantes.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/createurs.h"
#include "page_engine/hasard.h"
#include "page_engine/nombres.h"
#include "page_engine/primitives.h"
#include "page_engine/zone.h"

namespace {

// A single fixed question with no draw and no figure. The expected answer is a constant, so
// changing a dimension in the statement means redoing both this value and the five solution lines.
void EnonceExo582(TdonneesCommunes& c) {
  DefinirExercice(c, "Problèmes - Débordement", 1, 8);
  AfficherCalculatrice(c);
  c.texteSolution.clear();
  UnChampReponse(c, typeReponseEntier);
  EncadrerEnonce(c, 53.5, 6.5);
  EcrireLignesEnonce(c, {{2, "Une cuve a la forme d'un parallélépipède rectangle de dimensions"},
                         {3, "80 cm, 60 cm et 50 cm. Elle contient 200 litres d'eau."},
                         {4, "On y met à rafraîchir des boites de conserve cylindriques de 10 cm"},
                         {5, "de diamètre et 10 cm de hauteur."},
                         {6, "Combien peut$-on y mettre de boites sans que la cuve ne déborde ?"}});
  // The tank holds 80 x 60 x 50 = 240 000 cm³ and the water takes 200 000, which leaves 40 000.
  // Divided by 785,398 per can, this gives 50,9; it is rounded down, since a 51st can would make
  // the tank overflow.
  c.valeursAttendues[1] = 50;
}

void SolutionExo582(TdonneesCommunes& c) {
  EcrireLignesSolution(c, {{2.5, "Contenance de la cuve : 240 000 cm$03$1 (80 $* 60 $* 50)."},
                           {3.8, "Volume occupé par l'eau : 200 L = 200 000 cm$03$1."},
                           {5.1, "Volume restant pour les boites : 40 000 cm$03$1."},
                           {6.4, "Volume d'une boite en cm$03$1 : $~p $* 5$02$1 $* 10 $= 785,398"},
                           {7.7, "On peut mettre 50 boites sans faire déborder la cuve (40 000 : 785,398 $= 50,9)."}});
}

void EnonceExo583(TdonneesCommunes& c) {
  DefinirExercice(c, "Trouver un patron sur quadrillage pour un volume donné", 1, 8);
  AfficherCalculatrice(c);
  c.texteSolution.clear();
  EncadrerEnonce(c, 37, 6.5);
  // Le patron pose le quadrillage, l'échelle divisée par 2.
  PlacerFigureEnonce(c);
  // Les dimensions tirées ne font que le volume demandé : le patron part d'ailleurs.
  const int base = 4 + 2 * Hasard(6), hauteurTriangle = 2 + Hasard(5), hauteur = 4 + Hasard(9);
  const int volume = hauteur * base * hauteurTriangle / 2;
  EcrireLignesEnonce(c, {{2, "L'unité de longueur est le côté d'un carreau."},
                         {3, "On voit une partie du patron d'un prisme droit."},
                         {4, "Déplacer les points bleus de façon que le"},
                         {5, "volume du prisme soit égal à " + ReelEnTexteVirgule(volume) + "."}});
  EcrireRemarqueHasard(c, 8);
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  z->valeurs[1] = base;
  z->valeurs[2] = hauteurTriangle;
  z->valeurs[3] = hauteur;
  // ValiderExo583 compares the pupil's volume with this slot. The drawn dimensions in slots 1 to 3
  // are only one way to reach it.
  z->valeurs[4] = volume;
  AjouterPointCache(z, "A", -5, 3);
  // B reste à droite de A, C au-dessus de (AB), D sous A : longueurs positives.
  AjouterPointGrille(z, "B", couleurPointMobile, -2, 3, -4, 9, 1, 3, 3, 1, 0, 0);
  AjouterPointGrille(z, "C", couleurPointMobile, -3, 7, -4, 9, 1, 4, 9, 1, 0, 0);
  AjouterPointGrille(z, "D", couleurPointMobile, -5, 0, -5, -5, 1, -9, 2, 1, 0, 0);
  for (const char* nom : {"B", "C", "D"}) ChangerEtiquette(z, nom, "");
  // Comes after A, B, C and D, on which the whole net is built; it then follows B, C and D as the
  // pupil drags them. At the start the volume is 3 x 4 / 2 x 3 = 18, a value the draws above
  // cannot ask for.
  AjouterPatronPrismeCh13(z);
}

// Les mesures du prisme construit, dans les valeurs 5 à 7 et les réels 1 et 2.
void MesurerPatron(Tzone* z) {
  // Since [AB] is horizontal and [AD] vertical, each length is a plain difference of coordinates.
  // Rounding brings them back to whole tiles, so the volume compared later carries no drift. The
  // area must be set before the volume that uses it.
  const double ya = OrdonneeObjet(z, "A");
  z->valeurs[5] = ArrondiEntier(OrdonneeObjet(z, "C") - ya);
  z->valeurs[6] = ArrondiEntier(AbscisseObjet(z, "B") - AbscisseObjet(z, "A"));
  z->reels[1] = z->valeurs[5] * z->valeurs[6] / 2.0;
  z->valeurs[7] = ArrondiEntier(ya - OrdonneeObjet(z, "D"));
  z->reels[2] = z->valeurs[7] * z->reels[1];
}

// Les trois lignes du calcul du volume du prisme construit.
void LignesPatron(const Tzone* z, std::string (&lignes)[3]) {
  // Reads only what MesurerPatron has stored, so that routine has to run first; otherwise the text
  // would describe an earlier position of the points.
  const std::string aire = ReelEnTexteVirgule(z->reels[1]), hauteur = ReelEnTexteVirgule(z->valeurs[7]);
  lignes[0] = "L'aire du triangle de base est égale à : (" + ReelEnTexteVirgule(z->valeurs[6]) + "*" +
              ReelEnTexteVirgule(z->valeurs[5]) + ")/2 = " + aire + ".";
  lignes[1] = "La hauteur du prisme est égale à " + hauteur + ".";
  lignes[2] = "Le volume du prisme est donc : " + aire + "*" + hauteur + " = " + ReelEnTexteVirgule(z->reels[2]) + ".";
}

void ValiderExo583(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  MesurerPatron(z);
  // Only the volume counts: any base, height and depth with the right product are accepted, not
  // just the drawn ones.
  z->drapeaux[1] = Egal(z->valeurs[4], z->reels[2]);
  if (z->drapeaux[1]) return AccepterReponse(c);
  std::string lignes[3];
  LignesPatron(z, lignes);
  // On a wrong answer, the pupil sees the calculation for the net as built, and so the volume
  // actually reached. The lines are added before AfficherFaux.
  for (const std::string& ligne : lignes) AjouterLigneSolution(c, ligne);
  AfficherFaux(c);
}

void SolutionExo583(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  // Measured again because the points may have moved since the last validation. The lines describe
  // the net as it stands on screen, not the dimensions that were drawn.
  MesurerPatron(z);
  std::string lignes[3];
  LignesPatron(z, lignes);
  EcrireLignesSolution(c, {{2.5, lignes[0]}, {4, lignes[1]}, {5.5, lignes[2]}});
}

// 582 leaves its validation null and relies on the default check; 583 has no answer field and
// judges the figure with its own routine.
const TexerciceChapitre lignes[] = {
    {582, 582, EnonceExo582, nullptr, SolutionExo582},
    {583, 583, EnonceExo583, ValiderExo583, SolutionExo583},
};

}  // namespace

const TgroupeExercices exercicesProblemesCh13 = lignes;
