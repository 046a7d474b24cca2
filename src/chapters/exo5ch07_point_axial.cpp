// Chapitre 7, revoir la symétrie axiale : le symétrique d'un point, reconnu sur
// une grille de points lettrés, placé sur un quadrillage, puis placé avec
// l'équerre graduée.
#include <string>

#include "chapters/exo5ch07.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/panneau_outils.h"
#include "exercise_engine/verifications.h"
#include "page_engine/constructions.h"
#include "page_engine/createurs.h"
#include "page_engine/primitives.h"
#include "page_engine/souris.h"
#include "page_engine/zone.h"

namespace {

constexpr int coursSymetrieAxiale = 1145;
constexpr int coursEquerreGraduee = 1100;

// ---------------------------------------------------------------- 273 : reconnaître le symétrique d'un point

constexpr TexerciceCh07 exo273 = {"Reconnaître le symétrique d'un point par une symétrie axiale", 6, 1,
                                  coursSymetrieAxiale};
// Le code d'une question : le point, deux points de la droite, l'image.
constexpr const char* codes273[6] = {"FBVH", "QUEQ", "BAYF", "BFJL", "DQIJ", "PPOP"};

// Le code de la question, gardé dans messageErreur de la mise en place à la
// solution ; un code abîmé se lit comme le premier.
struct Tcode273 {
  std::string point, droite, image;
};
Tcode273 Code273(const TdonneesCommunes& c) {
  const std::string& m = c.messageErreur.size() == 4 ? c.messageErreur : std::string(codes273[0]);
  return {m.substr(0, 1), m.substr(1, 2), m.substr(3, 1)};
}
std::string NomDroite(const Tcode273& q) { return "(" + q.droite + ")"; }

void EnonceExo273(TdonneesCommunes& c) {
  PoserExerciceCh07(c, exo273);
  PlacerFigureEnonce(c);
  Tzone* z = c.zoneFigureEnonce;
  AjouterGrillePoints(z);
  c.pointsConnus = "ABCDEFGHIJKLMNOPQRSTUVWXY";
  // Z suit le point que l'élève nomme : un bout du segment de sa réponse.
  AjouterPointLibre(z, "Z", clNoir, 0, 0);
  CacherObjet(z, "Z");
  UnChampReponse(c, typeReponsePoint);
  EncadrerEnonce(c, 26, 3.5);
  EcrireEnonce(c, " Quel est le symétrique du point", 2);

  c.messageErreur = codes273[RangQuestion(c, 6)];
  const Tcode273 q = Code273(c);
  AjouterDroite(z, q.droite.substr(0, 1), q.droite.substr(1, 1), clLime, styleTraitPlein, 2);
  AjouterSegmentStyle(z, "Z", q.point, clRouge, styleTraitPlein, 2);
  AjouterSegmentStyle(z, q.point, q.image, clRouge, styleTraitPlein, 2);
  CacherObjet(z, NomDroite(q));
  CacherObjet(z, "[Z" + q.point + "]");
  CacherObjet(z, "[" + q.point + q.image + "]");

  EcrireEnonce(c, q.point + " par rapport à la droite " + NomDroite(q) + " ?", 3);
  c.textesAttendus[1] = q.image;
  c.texteSolution.clear();
}

// La première lettre tapée, espaces sautées ; vide sans lettre.
std::string PremiereLettre(const std::string& t) {
  const std::size_t i = t.find_first_not_of(' ');
  return i == std::string::npos ? "" : t.substr(i, 1);
}

// Les deux lignes qui disent si T est le symétrique de P : affirmées pour la
// solution (T est l'image attendue), niées pour la réponse de l'élève.
void ExpliquerExo273(TdonneesCommunes& c, const Tcode273& q, const std::string& t, bool affirmer, double ligne1,
                     double ligne2) {
  const std::string est = affirmer ? " est " : " n'est pas ";
  const std::string estDonc = affirmer ? " est donc " : " n'est donc pas ";
  const std::string droite = " la droite " + NomDroite(q);
  const std::string symetrique = "symétrique du point " + q.point + " par rapport à" + droite;
  if (t == q.point) {
    // P sur la droite est son propre symétrique.
    EcrireSolution(c, q.point + est + "un point de" + droite + ".", ligne1);
    EcrireSolution(c, "Donc le " + symetrique + est + "le point " + q.point + " lui$-même.", ligne2);
  } else {
    EcrireSolution(c, "La droite " + NomDroite(q) + est + "la médiatrice du segment [" + q.point + t + "].", ligne1);
    EcrireSolution(c, "Le " + symetrique + estDonc + "le point " + t + ".", ligne2);
  }
}

void ValiderExo273(TdonneesCommunes& c) {
  // Une réponse incomprise rend son essai : elle n'est pas expliquée sur la
  // figure (le verdict de la question serait celui du jugement précédent).
  const int essai = c.essai;
  VerifierQuestionParDefaut(c);
  if (c.essai < essai || c.resultatQuestion != resultatFaux) return;
  Tzone* z = c.zoneFigureEnonce;
  const Tcode273 q = Code273(c);
  const std::string t = PremiereLettre(c.reponsesSaisies[1]);
  PlacerSurPoint(z, "Z", t);
  MontrerObjet(z, NomDroite(q));
  MontrerObjet(z, "[Z" + q.point + "]");
  ExpliquerExo273(c, q, t, false, 4, 5.5);
}

void ReessayerExo273(TdonneesCommunes& c) {
  const Tcode273 q = Code273(c);
  CacherObjet(c.zoneFigureEnonce, "[Z" + q.point + "]");
  CacherObjet(c.zoneFigureEnonce, NomDroite(q));
}

void SolutionExo273(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  const Tcode273 q = Code273(c);
  MontrerObjet(z, NomDroite(q));
  MontrerObjet(z, "[" + q.point + q.image + "]");
  ExpliquerExo273(c, q, q.image, true, 2.5, 4);
}

// ---------------------------------------------------------------- 274 : symétrique d'un point sur un quadrillage

constexpr TexerciceCh07 exo274 = {"Image d'un point par une symétrie axiale", 4, 3, coursSymetrieAxiale};
constexpr TligneBalisee enonce274[] = {{2, "Placer A', B', C' et D' symétriques respectifs"},
                                       {3, "de A, B, C et D par rapport à la droite $~D."}};

// Une question : les quatre points, deux points de l'axe, la place du nom de
// l'axe et le décalage de son étiquette.
struct Tquestion274 {
  TpointCh07 points[4];
  TpointCh07 axe[2];
  double xNom, yNom, dxNom, dyNom;
};
const Tquestion274 questions274[4] = {
    {{{"A", 4, -2}, {"B", 1, 6}, {"C", -4, 5}, {"D", 8, 3}}, {{"a3", -1, 1}, {"a4", 3, 1}}, -9, 0.8, 0, 0},
    {{{"A", 4, -2}, {"B", -2, -6}, {"C", -4, 5}, {"D", 8, 3}}, {{"a3", 1, 0}, {"a4", 1, 5}}, 1.2, 9, 0, 0},
    {{{"A", 4, -2}, {"B", 1, 6}, {"C", 0, -8}, {"D", 8, 3}}, {{"a3", 0, -2}, {"a4", 3, 1}}, 8.5, 8.5, 0, 0},
    {{{"A", 4, -2}, {"B", 1, -7}, {"C", 0, -3}, {"D", -2, 7}}, {{"a3", 1, 0}, {"a4", -1, 2}}, 8, -7, -1.2, 0},
};
constexpr const char* lettres274[4] = {"A", "B", "C", "D"};

void EnonceExo274(TdonneesCommunes& c) {
  const Tquestion274& q = questions274[RangQuestion(c, 4)];
  PoserExerciceCh07(c, exo274);
  EcrireEnonceCh07(c, 36, 3.5, enonce274);
  PlacerFigureCh07(c, 2, true);
  Tzone* z = c.zoneFigureEnonce;
  for (int k = 0; k < 4; ++k) {
    const std::string prime = std::string(lettres274[k]) + "'";
    AjouterPointGrille(z, prime, couleurPointMobile, -5 + k, -9, -9, 9, 1, -9, 9, 1, -1, -1.2);
  }
  for (const TpointCh07& p : q.points) AjouterPoint(z, p.nom, clNoir, p.x, p.y, -0.5, -1.2);
  AjouterPointsCachesCh07(z, q.axe);
  AjouterPetitPoint(z, "$~D", clNoir, q.xNom, q.yNom, q.dxNom, q.dyNom);
  AjouterDroite(z, "a3", "a4", clNoir, styleTraitPlein, 1);
  AjouterImagesCacheesCh07(z, TsymetrieCh07::axiale, "(a3a4)", {"A", "B", "C", "D"}, "1");
  for (const char* x : lettres274) {
    const std::string n = x, prime = n + "'";
    AjouterSegmentStyle(z, n, prime, couleurRevelee, styleTraitPointille, 1);
    CacherObjet(z, "[" + n + prime + "]");
  }
  for (const char* x : lettres274) {
    const std::string n = x;
    AjouterMediatrice(z, "Med" + n, n, n + "'", couleurRevelee, styleTraitPlein, 1);
    CacherObjet(z, "Med" + n);
  }
  c.texteSolution.clear();
}

// X' sur l'image cachée X1 ; sinon la réponse fausse et son explication.
bool VerifierSymetriqueAxeExo274(TdonneesCommunes& c, const std::string& x) {
  Tzone* z = c.zoneFigureEnonce;
  const std::string prime = x + "'";
  if (PointsConfondus(z, x + "1", prime)) return true;
  AfficherFaux(c);
  if (PointsConfondus(z, prime, x)) {
    EcrireSolution(c, x + " et " + prime + " sont du même côté de l'axe !", 2.5);
  } else {
    MontrerObjet(z, "[" + x + prime + "]");
    MontrerObjet(z, "Med" + x);
    EcrireSolution(c, "La médiatrice de [" + x + prime + "] (en rouge) n'est pas l'axe de symétrie.", 2.5);
  }
  return false;
}

void ValiderExo274(TdonneesCommunes& c) {
  for (const char* x : lettres274)
    if (!VerifierSymetriqueAxeExo274(c, x)) return;
  AccepterReponse(c);
}

void ReessayerExo274(TdonneesCommunes& c) {
  CacherObjetsCh07(c.zoneFigureEnonce, {"[AA']", "[BB']", "[CC']", "[DD']", "MedA", "MedB", "MedC", "MedD"});
}

void SolutionExo274(TdonneesCommunes& c) {
  MontrerObjetsCh07(c.zoneFigureEnonce, {"[AA']", "[BB']", "[CC']", "[DD']"});
  EcrireSolution(c, "$~D est bien la médiatrice des segments [AA'], [BB'], [CC'] et [DD'].", 2.5);
}

// ---------------------------------------------------------------- 275 : avec une équerre graduée

constexpr TexerciceCh07 exo275 = {"Symétrie axiale - Symétrique d'un point avec une équerre graduée", 1, 3,
                                  coursEquerreGraduee};
constexpr TligneBalisee enonce275[] = {{2, "Utiliser $LPoutils;l'équerre graduée; pour placer les"},
                                       {3, "points A' et B' symétriques des points A"},
                                       {4, "et B par rapport à la droite (d)."}};

void EnonceExo275(TdonneesCommunes& c) {
  PoserExerciceCh07(c, exo275);
  PlacerFigureEnonce(c);
  ImposerOutil(c, typeOutilEquerreGraduee);
  EcrireEnonceCh07(c, 33, 4.5, enonce275);
  Tzone* z = c.zoneFigureEnonce;
  AjouterPoint(z, "O", clNoir, 2, 4, 0, 0);
  ChangerEtiquette(z, "O", "");
  AjouterPoint(z, "I", clNoir, -2, -4, 0.2, 0.2);
  ChangerEtiquette(z, "I", "(d)");
  AjouterPoint(z, "A", clNoir, 2, 0, 0.2, 0.2);
  AjouterPoint(z, "B", clNoir, -3, 2, 0.2, 0.2);
  AjouterDroite(z, "O", "I", clNoir, styleTraitPlein, 1);
  AjouterImagesCacheesCh07(z, TsymetrieCh07::axiale, "(OI)", {"A", "B"}, "1");
  AjouterPointLibre(z, "A'", couleurPointMobile, 0, -3);
  AjouterPointLibre(z, "B'", couleurPointMobile, 1, -3);
  DefinirAimants(z, "O I");
  c.texteSolution = "Les deux points sont bien placés.";
}

void ValiderExo275(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  z->drapeaux[1] = PointsProches(z, "A1", "A'");
  z->drapeaux[2] = PointsProches(z, "B1", "B'");
  if (z->drapeaux[1] && z->drapeaux[2]) return AccepterReponse(c);
  if (!z->drapeaux[1]) AjouterLigneSolution(c, "A' est mal placé");
  if (!z->drapeaux[2]) AjouterLigneSolution(c, "B' est mal placé");
  AjouterLigneSolution(c, "Méthode : placer l'axe rouge de l'équerre sur la droite (d).");
  AjouterLigneSolution(c, "Faire glisser la perpendiculaire jusqu'à l'un des 2 points.");
  AjouterLigneSolution(c, "Placer le symétrique à égale distance de l'axe.");
  // Dès le deuxième essai, l'équerre est posée sur (d) pour l'élève.
  if (c.essai > 1) PlacerOutil(z, 1, "I", "O");
  AfficherFaux(c);
}

const TexerciceChapitre lignes[] = {
    {273, 273, EnonceExo273, ValiderExo273, SolutionExo273, ReessayerExo273},
    {274, 274, EnonceExo274, ValiderExo274, SolutionExo274, ReessayerExo274},
    {275, 275, EnonceExo275, ValiderExo275},
};

}  // namespace

const TgroupeExercices exercicesPointAxialCh07 = lignes;
