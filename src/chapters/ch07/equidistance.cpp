// Chapitre 7, « Revoir les acquis - Symétrie axiale », propriétés
// d'équidistance (282 à 286) : constructions aux instruments imposés. L'élève
// place un point ou une droite verte ; la vérification compare sa figure aux
// points cachés de la réponse, à 0,15 près. Dans 283 à 286, les instruments
// d'une question réussie passent à la suivante.
#include <string>

#include "chapters/ch07/exo5ch07.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/panneau_outils.h"
#include "page_engine/constructions.h"
#include "page_engine/createurs.h"
#include "page_engine/primitives.h"
#include "page_engine/souris.h"

namespace {

// Builds construction exercises whose right answer is part of the figure itself, as hidden
// objects. A statement function lays out the given points, the imposed instruments and the hidden
// answer; the matching validation measures how far the student's blue point or green line is from
// that answer, then accepts or writes a hint and shows the answer as wrong. Object names such as
// D0, M or C1 are the only link between the two, so they must change together. In 283 to 286, an
// accepted answer also saves the instruments, which the next statement restores once its own are
// in place.
constexpr int coursEquidistance = 1102;
// Largest gap, in figure units, between a hidden point and the student's line in 285 and 286. The
// point comparisons of 282 to 284 go through PointsProches, which is given no tolerance here.
constexpr double tolerance = 0.15;

// Les instruments laissés par la question réussie d'avant, quand ce sont bien
// ceux que la question impose (même nombre, mêmes genres) : une question
// ouverte d'emblée, sans question réussie avant elle dans la série, garde la
// mise en place imposée.
void ReprendreOutils(TdonneesCommunes& c) {
  // Call it once the instruments and their number are set, since the saved ones are compared with
  // those of the zone.
  const Tzone* z = c.zoneFigureEnonce;
  if (!z || c.question < 2 || c.nbOutilsSauves != z->nbOutils) return;
  // Instruments are numbered from 1. A single difference of kind leaves the whole imposed layout
  // untouched, so the restoration is never partial.
  for (int k = 1; k <= z->nbOutils; ++k)
    if (c.sauvegardeOutils[k].genre != z->outils[k].genre) return;
  RestaurerOutils(c);
}

// Juste : les instruments sont gardés pour la question suivante.
void AccepterConstruction(TdonneesCommunes& c) {
  // Saved first, while the instruments still stand as the student left them.
  SauverOutils(c);
  AccepterReponse(c);
}

void EcrireDeuxLignes(TdonneesCommunes& c, const char* premiere, const char* seconde) {
  EcrireSolution(c, premiere, premiereLigneSolution);
  EcrireSolution(c, seconde, 4);
}

// ---------------------------------------------------------------- 282

void EnonceExo282(TdonneesCommunes& c) {
  c.nbQuestions = 2;
  c.baremeQuestion = 3;
  c.coursARevoir = coursEquidistance;
  PlacerFigureEnonce(c);
  c.reponseAcceptee = true;
  Tzone* z = c.zoneFigureEnonce;
  AjouterPoint(z, "A", clNoir, -3, 3, 0.3, -1.3);
  AjouterPoint(z, "B", clNoir, -1, -3, 0.2, -1.2);
  AjouterMilieu(z, "I", "A", "B", -0.3, 0.5, clNoir);
  // A0 lies 5 to the right of A and only serves to give the circle the radius of 5 cm quoted in
  // the statement.
  AjouterPoint(z, "A0", clNoir, 2, 3, 0, 0);
  CacherObjet(z, "A0");
  AjouterCercle(z, "C1", "A", "A0", clNoir, styleTraitPlein, 1);
  AjouterDroite(z, "A", "B", clLime, styleTraitPlein, 1);
  AjouterPerpendiculaire(z, "D1", "I", "(AB)", clNoir, styleTraitPlein, 1);
  CacherObjet(z, "D1");
  AjouterIntersectionDroiteCercle(z, "E0", "D1", "C1", 0.3, 0.3, clNoir);
  CacherObjet(z, "E0");
  // E ne quitte pas le cercle, de -112° à 23° autour de A : l'autre point
  // du cercle sur la médiatrice reste hors d'atteinte.
  AjouterPointTournant(z, "E", "A", "A0", -112, 23, 0.01, -90, 0.3, 0.3, clBleu);
  if (c.question <= 1) {
    ImposerOutil(c, typeOutilEquerre);
    z->outils[1].x = 3.0;
    z->outils[1].positionPerpendiculaire = 0.8;
    EncadrerEnonce(c, 25.5, 5.5);
    EcrireEnonce(c, "I est le milieu du segment [AB]", 2);
    EcrireEnonce(c, "E est un point du cercle de", 3);
    EcrireEnonce(c, "centre A et de rayon 5 cm.", 4);
    EcrireEnonce(c, "Placer E à 5 cm de B.", 5);
    AjouterCodageSegment(z, "m1", "A", "I", 0.3, clNoir, codageSegmentDouble);
    AjouterCodageSegment(z, "m2", "I", "B", 0.3, clNoir, codageSegmentDouble);
    DefinirAimants(z, "A B I");
  } else {
    ImposerOutil(c, typeOutilCompas);
    EncadrerEnonce(c, 30.7, 3.5);
    EcrireEnonce(c, "E est un point d'un cercle de centre A.", 2);
    EcrireEnonce(c, "Placer E sur la médiatrice de [AB].", 3);
    DefinirAimants(z, "A B");
    CacherObjet(z, "I");
  }
  c.titreExercice = "Symétrie axiale - Utiliser l'équidistance";
  c.texteSolution.clear();
}

// Both questions expect the same point E0. Only the reasoning is reversed: from the bisector to
// equal distances in the first, from equal distances to the bisector in the second.
void ValiderExo282(TdonneesCommunes& c) {
  if (PointsProches(c.zoneFigureEnonce, "E", "E0")) return AccepterReponse(c);
  if (c.question <= 1)
    EcrireDeuxLignes(c, "E n'est pas placé sur la médiatrice du segment [AB].",
                     "Donc il n'est pas équidistant de A et B.");
  else
    EcrireDeuxLignes(c, "E n'est pas équidistant de A et B.", "Donc il n'est pas sur la médiatrice du segment [AB].");
  AfficherFaux(c);
}

void SolutionExo282(TdonneesCommunes& c) {
  if (c.question <= 1)
    EcrireDeuxLignes(c, "E a été placé sur la médiatrice du segment [AB].",
                     "Il est donc équidistant de A et B : EA = EB = 5 cm.");
  else
    EcrireDeuxLignes(c, "E a été placé à égale distance de A et B.", "Il est donc sur la médiatrice de [AB].");
}

// ---------------------------------------------------------------- 283 et 284

// Le point C de chaque question.
const double pointsCExo283[][2] = {{-4, 1}, {-3, 3}, {-2, -1}};

// Le compas piqué en A et, à la seconde, l'équerre glissant sur (AB) (283)
// ou un second compas piqué en B (284).
void PoserSymetriqueAuxInstruments(TdonneesCommunes& c, bool equerre) {
  c.baremeQuestion = 3;
  c.nbQuestions = 3;
  c.coursARevoir = 0;
  PlacerFigureEnonce(c);
  c.reponseAcceptee = true;
  ImposerDeuxOutils(c, typeOutilCompas, equerre ? typeOutilEquerre : typeOutilCompas);
  Tzone* z = c.zoneFigureEnonce;
  AjouterPoint(z, "B", clNoir, 1, 3.8, -1.3, -1.3);
  AjouterPoint(z, "A", clNoir, -1, -3.8, 0.2, 0.2);
  AjouterDroite(z, "A", "B", clNoir, styleTraitPlein, 1);
  AjouterPointLibre(z, "D", clBleu, 3.5, 3.5);
  DeplacerEtiquette(z, "D", 0.5, -0.5);
  PlacerOutil(z, 1, "A", "B");
  PlacerOutil(z, 2, "B", "A");
  z->outils[1].positionFixe = true;
  z->outils[2].positionFixe = true;
  // Only the set square has its direction locked, which keeps it perpendicular to (AB) while it
  // slides.
  z->outils[2].orientationFixe = equerre;
  if (equerre) {
    EncadrerEnonce(c, 43.5, 4.5);
    EcrireEnonce(c, "Le compas est piqué au point A.", 2);
    EcrireEnonce(c, "L'équerre peut glisser sur la droite (AB).", 3);
    EcrireEnonce(c, "Placer D symétrique de C par rapport à la droite (AB).", 4);
  } else {
    EncadrerEnonce(c, 43.5, 3.5);
    EcrireEnonce(c, "Les compas sont piqués en A et B.", 2);
    EcrireEnonce(c, "Placer D symétrique de C par rapport à la droite (AB).", 3);
  }
  const auto& p = LigneDeTable(pointsCExo283, c.question);
  AjouterPoint(z, "C", clNoir, p[0], p[1], -1.5, -1.5);
  // Comes after the instruments are placed, otherwise PlacerOutil would undo the restored
  // settings.
  ReprendreOutils(c);
  // The expected point, computed from C and so created after it. For C (-4, 1), D0 is at about
  // (3.97, -1.10).
  AjouterSymetriqueAxial(z, "D0", "(AB)", "C", 0, 0, clNoir);
  CacherObjet(z, "D0");
  c.texteSolution = "D est bien le symétrique de C par rapport à la droite (AB).";
  c.titreExercice = equerre ? "Symétrie axiale - Symétrique avec une équerre et un compas"
                            : "Symétrie axiale - Symétrique avec deux compas";
}

void EnonceExo283(TdonneesCommunes& c) { PoserSymetriqueAuxInstruments(c, true); }
void EnonceExo284(TdonneesCommunes& c) { PoserSymetriqueAuxInstruments(c, false); }

void VerifierSymetriqueAuxInstruments(TdonneesCommunes& c, bool equerre) {
  Tzone* z = c.zoneFigureEnonce;
  if (PointsProches(z, "D", "D0")) return AccepterConstruction(c);
  EcrireSolution(c,
                 equerre ? "D doit être à la même distance de A que C et sur la perpendiculaire à (AB) passant par C."
                         : "A comme B doivent être équidistants de C et D.",
                 premiereLigneSolution);
  // Dès le second essai, les instruments sont réglés pour l'élève.
  if (c.essai > 1) {
    // A is on the axis, so it is as far from D as from C: this opening draws an arc through the
    // answer. For C (-4, 1) it is about 5.66.
    z->outils[1].rayon = DistancePoints(z, "A", "C");
    // (CD0) is perpendicular to (AB), so the distance from B to that line is also the distance
    // along (AB) from B to the foot of the perpendicular, about 3.98 for C (-4, 1).
    if (equerre) z->outils[2].positionPerpendiculaire = EcartPointDroite(z, "B", "C", "D0");
  }
  AfficherFaux(c);
}

void ValiderExo283(TdonneesCommunes& c) { VerifierSymetriqueAuxInstruments(c, true); }
void ValiderExo284(TdonneesCommunes& c) { VerifierSymetriqueAuxInstruments(c, false); }

// ---------------------------------------------------------------- 285

const double segmentsExo285[][2] = {{-3, 1}, {-2.5, 0.5}, {-3, 1.5}};

// Whatever u and v, the midpoint of [AB] is (0, -1.4); only the length and the slope change. With
// u = -3 and v = 1, B is (3, -1) and A is (-3, -1.8).
void PlacerSegmentABExo285(Tzone* z, double u, double v) {
  AjouterPoint(z, "B", clNoir, -u, -v, 0.3, 0.3);
  AjouterPoint(z, "A", clNoir, u, v - 2.8, -1.3, -1.3);
  AjouterSegment(z, "A", "B", clNoir);
}

void EnonceExo285(TdonneesCommunes& c) {
  c.baremeQuestion = 3;
  c.nbQuestions = 3;
  c.coursARevoir = 0;
  PlacerFigureEnonce(c);
  c.reponseAcceptee = true;
  ImposerDeuxOutils(c, typeOutilCompas, typeOutilCompas);
  Tzone* z = c.zoneFigureEnonce;
  z->rayonsLies = true;
  AjouterPointLibre(z, "D", clBleu, 3.5, 3.5);
  AjouterPointLibre(z, "C", clBleu, 2.5, 3.5);
  ChangerEtiquette(z, "D", "");
  ChangerEtiquette(z, "C", "");
  AjouterDroite(z, "C", "D", clLime, styleTraitPlein, 1);
  EncadrerEnonce(c, 45, 3.5);
  EcrireEnonce(c, "Les compas gardent automatiquement la même ouverture.", 2);
  EcrireEnonce(c, "Placer la droite verte médiatrice du segment [AB].", 3);
  const auto& s = LigneDeTable(segmentsExo285, c.question);
  PlacerSegmentABExo285(z, s[0], s[1]);
  ReprendreOutils(c);
  // Les sommets des deux triangles équilatéraux sur [AB] : deux points de sa médiatrice.
  AjouterRotation(z, "M", "A", "B", 60, 0, 0, clNoir);
  // Swapping centre and point while keeping +60° puts N on the other side of [AB] from M. Two
  // points far apart fix both the position and the slope of the line, where one would accept any
  // line through it.
  AjouterRotation(z, "N", "B", "A", 60, 0, 0, clNoir);
  CacherObjet(z, "M");
  CacherObjet(z, "N");
  DefinirAimants(z, "A B");
  c.texteSolution = "La droite verte est bien la médiatrice du segment [AB].";
  c.titreExercice = "Symétrie axiale - Médiatrice à la règle et au compas";
}

void ValiderExo285(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  // Has to come before the distances, which mean nothing while the line is undefined.
  if (RefuserObjetIndefiniCh07(c, "(CD)", "la droite verte n'est pas définie")) return;
  if (EcartPointDroite(z, "M", "C", "D") < tolerance && EcartPointDroite(z, "N", "C", "D") < tolerance)
    return AccepterConstruction(c);
  EcrireSolution(c, "La droite est mal placée. Revoir la méthode dans le cours.", premiereLigneSolution);
  // From the second try on, a wrong answer puts the compasses back on A and B; their opening is
  // left to the student.
  if (c.essai > 1) {
    PlacerOutil(z, 1, "A", "B");
    PlacerOutil(z, 2, "B", "A");
  }
  AfficherFaux(c);
}

// ---------------------------------------------------------------- 286

void EnonceExo286(TdonneesCommunes& c) {
  c.baremeQuestion = 3;
  c.nbQuestions = 4;
  c.coursARevoir = 0;
  EcrireRemarqueHasard(c, 9);
  PlacerFigureEnonce(c);
  c.reponseAcceptee = true;
  ImposerDeuxOutils(c, typeOutilCompas, typeOutilCompas);
  Tzone* z = c.zoneFigureEnonce;
  // ImposerDeuxOutils sets up two instruments, so the third compass is completed by hand. The
  // count must reach 3 before ReprendreOutils, which would otherwise reject the three saved ones.
  Toutil& troisieme = z->outils[3];
  troisieme.genre = typeOutilCompas;
  troisieme.typesPermis = {typeOutilCompas};
  for (int k = 1; k <= 3; ++k) z->outils[k].rayon = 4;
  z->nbOutils = 3;
  z->rayonsLies = true;

  // Creates A, B, C and the hidden C1 on the bisector, which the half-lines below and the
  // validation rely on. The returned angle is not needed.
  PlacerAngleAuHasardCh07(c, -2, 0.6);
  AjouterPointLibre(z, "R", clBleu, -3, -3);
  ChangerEtiquette(z, "R", "");
  AjouterDemiDroite(z, "A", "B", clNoir, styleTraitPlein, 1);
  AjouterDemiDroite(z, "A", "C", clNoir, styleTraitPlein, 1);
  AjouterDemiDroite(z, "A", "R", clLime, styleTraitPlein, 1);
  DefinirAimants(z, "A");
  ReprendreOutils(c);
  EncadrerEnonce(c, 45, 4);
  EcrireEnonce(c, "Les compas gardent automatiquement la même ouverture.", 2);
  c.texteSolution.clear();
  c.titreExercice = "Symétrie axiale - Bissectrice à la règle et au compas";
}

// C1 is 5.5 from A, the length of [AB], so a gap under 0.15 allows an error of about 1.6° on the
// direction.
void ValiderExo286(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  if (RefuserObjetIndefiniCh07(c, "[AR)", "la demi$-droite verte n'est pas définie")) return;
  // La distance à la droite (AR) : une demi-droite tournée à l'opposé passe aussi.
  if (EcartPointDroite(z, "C1", "A", "R") < tolerance) return AccepterConstruction(c);
  EcrireSolution(c, "La demi$-droite est mal placée. Revoir la méthode dans le cours.", premiereLigneSolution);
  AfficherFaux(c);
}

// Only 282 has a solution function; the others end after validation.
const TexerciceChapitre lignes[] = {
    {282, 282, EnonceExo282, ValiderExo282, SolutionExo282},
    {283, 283, EnonceExo283, ValiderExo283},
    {284, 284, EnonceExo284, ValiderExo284},
    {285, 285, EnonceExo285, ValiderExo285},
    {286, 286, EnonceExo286, ValiderExo286},
};

}  // namespace

const TgroupeExercices exercicesEquidistanceCh07 = lignes;
