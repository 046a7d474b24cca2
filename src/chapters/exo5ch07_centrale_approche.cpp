// Chapitre 7, symétrie centrale, approche expérimentale (288 à 290) : l'image
// d'une figure du quadrillage par le centre O (six points bleus à tirer), deux
// figures symétriques ou non par un point (cases « Oui » / « Non » et le
// centre bleu à placer), les longueurs et l'angle conservés d'un triangle.
#include <string>

#include "chapters/exo5ch07.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/constructions.h"
#include "page_engine/couleurs.h"
#include "page_engine/createurs.h"
#include "page_engine/primitives.h"

namespace {

// Sets up and judges three exercises on point symmetry. Each set-up function fills the shared
// TdonneesCommunes and creates named objects in its figure zone. The validators and the solution
// code then find those objects by the same names, so set-up has to run first and a renamed object
// must be renamed everywhere. In 288 and 289 the figure to compare with is built hidden by the
// engine's own constructions and the pupil's points are judged against it, while 290 only declares
// answer types and values. The table at the end ties exercise numbers to these functions.
constexpr int coursApproche = 1066;
constexpr int coursProprietesConservees = 1073;

// Read as blue-green-red, E0FFFF is a pale yellow, which the statement of 288 calls "jaune"; read
// as red-green-blue it would be a pale cyan.
constexpr TCouleur couleurFigureJaune{0xE0FFFF};
constexpr TCouleur couleurFigureEleve{0xFFFF00};

// The order matters: row k of a question's figure in 289 becomes the vertex at index k, and the
// polygon strings list these letters in the same sequence.
const char* const sommets[] = {"A", "B", "C", "D", "E", "F"};

// Les six images, nommées suffixe après chaque sommet, par la symétrie de ce centre.
void AjouterImagesCentrales(Tzone* z, const std::string& centre, const char* suffixe) {
  // The source vertices and the centre are passed by name, so both must already exist in the zone
  // when this is called.
  for (const char* s : sommets) AjouterSymetriqueCentral(z, std::string(s) + suffixe, centre, s, 0, 0, clNoir);
}

void CacherSommets(Tzone* z, const char* suffixe) {
  for (const char* s : sommets) CacherObjet(z, std::string(s) + suffixe);
}

// ---------------------------------------------------------------- 288

struct TpointGrille {
  const char* nom;
  double x, y;
};

// The expected image of (x, y) through O at the origin is (-x, -y): A (-6, -2) goes to (6, 2) and
// E (-2, -1) to (2, 1). Coordinates must stay whole and within -7 to 7, since the blue points move
// only on that grid.
const TpointGrille figureJaune288[] = {{"A", -6, -2}, {"B", -6, 1}, {"C", -5, 2},
                                       {"D", -4, -2}, {"E", -2, -1}, {"F", -4, -3}};
const TpointGrille departBleu288[] = {{"A1", 1, -1}, {"B1", 2, -2}, {"C1", 3, -1},
                                      {"D1", 3, -4}, {"E1", 2, -3}, {"F1", 1, -4}};

void EnonceExo288(TdonneesCommunes& c) {
  c.nbQuestions = 1;
  c.baremeQuestion = 1;
  c.coursARevoir = coursApproche;
  PlacerFigureEnonce(c);
  Tzone* z = c.zoneFigureEnonce;
  // The bounds are recomputed right after the scale changes, before objects are placed; otherwise
  // they would still describe the old scale.
  z->echelle /= 1.5;
  CalculerBornes(z);

  // q0 is the corner of the lattice, and q1 and q2 lie one unit away along each axis, so twenty
  // steps from -10 reach 10 and the nodes fall on whole coordinates.
  AjouterPoint(z, "q0", clNoir, -10, -10, 0, 0);
  AjouterPoint(z, "q1", clNoir, -10, -9, 0, 0);
  AjouterPoint(z, "q2", clNoir, -9, -10, 0, 0);
  for (const char* q : {"q0", "q1", "q2"}) CacherObjet(z, q);
  for (const TpointGrille& p : figureJaune288) {
    AjouterPoint(z, p.nom, clNoir, p.x, p.y, 0, 0);
    CacherObjet(z, p.nom);
  }
  for (const TpointGrille& p : departBleu288) {
    AjouterPointGrille(z, p.nom, clBleu, p.x, p.y, -7, 7, 1, -7, 7, 1, 0, 0);
    ChangerEtiquette(z, p.nom, "");
  }
  AjouterPolygone(z, "p00", "A B C D E F", couleurFigureJaune);
  ChangerRemplissage(z, "p00", remplissagePlein);
  AjouterPolygone(z, "p10", "A1 B1 C1 D1 E1 F1", couleurFigureEleve);
  ChangerRemplissage(z, "p10", remplissagePlein);
  AjouterReseau(z, "q3", "q0", "q1", "q2", 20, 20, couleurGrisClair);
  AjouterPoint(z, "O", clRouge, 0, 0, 0, 0);
  // The hidden polygon p2 built on these images is the answer key, so it follows from the yellow
  // vertices and O with no second table to maintain.
  AjouterImagesCentrales(z, "O", "2");
  CacherSommets(z, "2");
  AjouterPolygone(z, "p2", "A2 B2 C2 D2 E2 F2", clNoir);
  CacherObjet(z, "p2");
  // p01 and p11 draw the outlines over the same points as the filled p00 and p10; the validator
  // reads only p10.
  AjouterPolygone(z, "p01", "A B C D E F", clNoir);
  AjouterPolygone(z, "p11", "A1 B1 C1 D1 E1 F1", clBleu);

  EncadrerEnonce(c, 30.5, 4.5);
  EcrireEnonce(c, " En déplaçant les points bleus, tracer", 2);
  EcrireEnonce(c, "la figure bleue symétrique de la figure", 3);
  EcrireEnonce(c, "jaune par rapport au point O.", 4);
  c.texteSolution = "Les deux figures sont bien symétriques par rapport au point O.";
  c.titreExercice = "Symétrique d'une figure sur un quadrillage";
}

void ValiderExo288(TdonneesCommunes& c) {
  // The comparison is between whole polygons, not blue point by blue point, so no vertex is
  // reported as misplaced.
  if (MemePolygone(c.zoneFigureEnonce, "p2", "p10")) return AccepterReponse(c);
  EcrireSolution(c, "Les deux figures ne sont pas symétriques par rapport au point O.", premiereLigneSolution);
  EcrireSolution(c, "Elles ne se superposeraient pas par demi$-tour autour du point O.", 4);
  EcrireSolution(c, "Si vous en doutez, vous pouvez faire tourner un calque sur l'écran...", 5.5);
  AfficherFaux(c);
}

// ---------------------------------------------------------------- 289

struct TquestionExo289 {
  int caseAttendue;  // 1 « Oui », 2 « Non »
  double figure[6][2];
  double centre[2];
  bool quartDeTour;  // la rouge est la verte tournée d'un quart de tour
};

// The centre must have whole coordinates between -14 and 14, or the blue point could not reach it.
// A "Oui" row needs quartDeTour false and a "Non" row needs it true, since nothing checks that the
// two fields agree. A new row also requires raising nbQuestions.
const TquestionExo289 questions289[] = {
    {1, {{2, 6}, {12, 12}, {9, 7}, {10, 1}, {6, 5}, {3, 0}}, {0, 2}, false},
    {2, {{0, -5}, {5, -2}, {4, -6}, {12, -8}, {1, -10}, {-2, -8}}, {0, 0}, true},
    {1, {{-1, 5}, {6, 13}, {9, 8}, {-6, 11}, {6, 5}, {3, 0}}, {-1, 0}, false},
    {1, {{7, 1}, {13, 1}, {8, -4}, {-5, 9}, {0, 14}, {0, 8}}, {0, 1}, false},
};

const TligneBalisee enonce289[] = {
    {2, "Les figures rouge et verte sont$-elles symétriques"},
    {3, "par rapport à un point ?"},
    {4, "Si oui, déplacer le point bleu de façon qu'il soit"},
    {5, "le centre de symétrie."},
    {},
};

void EnonceExo289(TdonneesCommunes& c) {
  const TquestionExo289& q = LigneDeTable(questions289, c.question);
  c.nbQuestions = 4;
  c.baremeQuestion = 3;
  c.coursARevoir = coursApproche;
  PoserCasesOuiNon(c);
  EncadrerEnonce(c, 38, 5.5);
  EcrireLignesBaliseesEnonce(c, enonce289);

  PlacerFigureCh07(c, 3, true);
  Tzone* z = c.zoneFigureEnonce;

  AjouterPointGrille(z, "a1", clBleu, -12, -14, -14, 14, 1, -14, 14, 1, 0, 0);
  ChangerEtiquette(z, "a1", "");
  for (int k = 0; k < 6; ++k) AjouterPetitPoint(z, sommets[k], clNoir, q.figure[k][0], q.figure[k][1], 0, 0);
  AjouterPetitPoint(z, "a3", clNoir, q.centre[0], q.centre[1], 0, 0);
  // A quarter turn keeps lengths and angles, so the red figure still looks like a copy of the
  // green one although no point symmetry links them. Both branches name their points A1 to F1,
  // which the polygons below rely on.
  if (q.quartDeTour)
    for (const char* s : sommets) AjouterRotation(z, std::string(s) + "1", "a3", s, 90, 0, 0, clNoir);
  else
    AjouterImagesCentrales(z, "a3", "1");
  CacherSommets(z, "");
  CacherObjet(z, "a3");
  CacherSommets(z, "1");
  AjouterPolygone(z, "fond", "A B C D E F A", clLime);
  ChangerRemplissage(z, "fond", remplissagePlein);
  AjouterPolygone(z, "f", "A B C D E F A", clNoir);
  AjouterPolygone(z, "fond1", "A1 B1 C1 D1 E1 F1 A1", clRouge);
  ChangerRemplissage(z, "fond1", remplissagePlein);
  AjouterPolygone(z, "f1", "A1 B1 C1 D1 E1 F1 A1", clNoir);
  // L'image hachurée de la verte par le point bleu, que montre une réponse fausse.
  AjouterImagesCentrales(z, "a1", "2");
  CacherSommets(z, "2");
  // These vertices are built from a1, the point the pupil moves, and not from the true centre a3.
  // The fill and its outline stay hidden until MontrerImageHachuree shows them together.
  AjouterPolygone(z, "fond2", "A2 B2 C2 D2 E2 F2 A2", clNoir);
  ChangerRemplissage(z, "fond2", remplissageHachuresMontantes);
  AjouterPolygone(z, "f2", "A2 B2 C2 D2 E2 F2 A2", clNoir);
  CacherObjet(z, "fond2");
  CacherObjet(z, "f2");

  // Emptying the set first leaves exactly one expected box, whatever it held before.
  c.casesAttendues.Vider();
  c.casesAttendues.Ajouter(q.caseAttendue);
  c.texteSolution.clear();
  c.messageErreur.clear();
  c.titreExercice = "Figures symétriques par une symétrie centrale";
}

// Only stores the two halves of one sentence and reveals the hatched figure; ValiderExo289 writes
// the text afterwards, once the verdict is displayed.
void MontrerImageHachuree(TdonneesCommunes& c) {
  c.texteSolution = "La figure (hachurée en noir) symétrique de la verte par rapport au point bleu";
  c.messageErreur = "ne se superpose pas avec la rouge. Le point bleu n'est donc pas centre de symétrie.";
  MontrerObjet(c.zoneFigureEnonce, "fond2");
  MontrerObjet(c.zoneFigureEnonce, "f2");
}

void ValiderExo289(TdonneesCommunes& c) {
  c.texteSolution.clear();
  c.messageErreur.clear();
  if (c.casesChoisies.Vide()) {
    // With no box ticked, the try is given back and the answer is reported as incorrect, not
    // judged as false.
    c.essai -= 1;
    EcrireSolution(c, "Vous devez sélectionner l'une des cases \"Oui\" ou \"Non\".", premiereLigneSolution);
    return AfficherIncorrecte(c);
  }
  const bool oui = c.casesChoisies.Contient(1);
  const bool attenduOui = c.casesAttendues.Contient(1);
  if (oui && attenduOui) {
    // "Oui" alone is not enough: in the first question the blue point must also sit on (0, 2).
    // Elsewhere the hatched image shows the gap with the red figure.
    if (PointsConfondus(c.zoneFigureEnonce, "a3", "a1")) return AccepterReponse(c);
    MontrerImageHachuree(c);
  } else if (!oui && !attenduOui) {
    return AccepterReponse(c);
  } else if (oui) {
    // "Oui" on a "Non" question is false wherever the blue point lies, so its position is not
    // tested.
    MontrerImageHachuree(c);
  } else {
    // messageErreur stays empty here, which is why the second line below is conditional.
    c.texteSolution = "Les deux figures sont bien symétriques par rapport à un point.";
  }
  AfficherFaux(c);
  EcrireSolution(c, c.texteSolution, premiereLigneSolution);
  if (!c.messageErreur.empty()) EcrireSolution(c, c.messageErreur, 3.5);
}

void SolutionExo289(TdonneesCommunes& c) {
  EcrireSolution(c,
                 LigneDeTable(questions289, c.question).caseAttendue == 1
                     ? "Les deux figures sont bien symétriques par rapport au point bleu."
                     : "Les deux figures ne sont pas symétriques par rapport à un point.",
                 premiereLigneSolution);
}

// ---------------------------------------------------------------- 290

const TligneBalisee enonce290[] = {
    {2, "Les triangles ABC et DEF sont symétriques par rapport au"},
    {3, "point O. Le triangle DEF est partiellement visible."},
    {4, "Utiliser les informations sur le triangle ABC pour donner :"},
    {5, "a. la longueur FD ;"},
    {6, "b. la longueur FE ;"},
    {7, "c. la mesure de l'angle $3DFE$1."},
    {},
};

void EnonceExo290(TdonneesCommunes& c) {
  DefinirNombreReponses(c, 3);
  EtiqueterReponsesABC(c);
  c.baremeQuestion = 3;
  c.coursARevoir = coursProprietesConservees;
  // Answers are numbered from 1, and each index must match the one used in valeursAttendues and
  // the a, b, c order of the statement.
  c.typesReponses[1] = typeReponseDecimal;
  c.typesReponses[2] = typeReponseDecimal;
  c.typesReponses[3] = typeReponseAngle;
  PlacerFigureEnonce(c);
  Tzone* z = c.zoneFigureEnonce;
  AjouterTriangleMesureCh07(z);
  AjouterPoint(z, "O", clRouge, 1, -1, 0.2, 0.1);
  // F sort de la vue : le triangle DEF n'est qu'en partie visible.
  AjouterSymetriqueCentral(z, "F", "O", "A", 0, 0, clNoir);
  // The letters do not correspond in alphabetical order: F is the image of A, D of B and E of C.
  // That gives FD = AB, FE = AC and angle DFE = angle BAC.
  AjouterSymetriqueCentral(z, "D", "O", "B", 0.2, -0.5, clNoir);
  AjouterSymetriqueCentral(z, "E", "O", "C", -1.2, -0.8, clNoir);
  ChangerEpaisseur(z, "D", 0);
  ChangerEpaisseur(z, "E", 0);
  AjouterPolygone(z, "p2", "D E F", clNoir);

  EncadrerEnonce(c, 45.5, 7.5);
  EcrireLignesBaliseesEnonce(c, enonce290);
  // These values are repeated as text in solution290, so the two must be changed together.
  c.valeursAttendues[1] = 4.1;
  c.valeursAttendues[2] = 4;
  c.valeursAttendues[3] = 56;
  c.texteSolution.clear();
  c.titreExercice = "Utiliser les propriétés conservées par symétrie centrale";
}

const TligneBalisee solution290[] = {
    {2.5, "La symétrie centrale conserve les longueurs et les angles."},
    {4, "a. [FD] et [AB] sont symétriques par rapport au point O, donc FD = AB = 4,1."},
    {5.5, "b. [FE] et [AC] sont symétriques par rapport au point O, donc FE = AC = 4."},
    {7, "c. $3DFE$1 et $3BAC$1 sont symétriques par rapport au point O, donc $3DFE$1 = $3BAC$1 = 56°."},
    {},
};

void SolutionExo290(TdonneesCommunes& c) { EcrireLignesBaliseesSolution(c, solution290); }

// Row 290 passes nullptr as its validator and relies on the types and values declared at set-up;
// row 288 names no solution function and leaves its sentence in texteSolution.
const TexerciceChapitre lignes[] = {
    {288, 288, EnonceExo288, ValiderExo288},
    {289, 289, EnonceExo289, ValiderExo289, SolutionExo289, ReessayerExo270},
    {290, 290, EnonceExo290, nullptr, SolutionExo290},
};

}  // namespace

const TgroupeExercices exercicesCentraleApprocheCh07 = lignes;
