// Chapitre 11, « Fabrication d'un prisme droit » : le patron d'un prisme à
// bases pentagonales, bases coupées (482 : le nombre de sommets d'une base),
// puis entières avec les largeurs des faces latérales (483 : trois côtés a, b
// et c d'une base, d'après l'ordre des faces sur le patron).
#include <string>
#include <vector>

#include "chapters/ch11/exo5ch11.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/createurs.h"
#include "page_engine/primitives.h"
#include "page_engine/zone.h"

namespace {

constexpr TCouleur couleurFond{0xE0FFE0};
// L'angle intérieur d'un pentagone régulier.
constexpr double anglePentagone = 108;

// La bande des cinq faces latérales entre y0 et -y0, symétrique par rapport à
// l'axe des abscisses, les bases posées sur la face DEE1D1 ; avec cinquieme,
// le sommet I qui ferme chaque base. Tous les points et l'axe sont cachés.
void DessinerPatron(Tzone* z, double y0, bool cinquieme, const char* fond) {
  if (!z) return;
  AjouterPetitPoint(z, "O1", clNoir, 0, 0, 0, 0);
  AjouterPetitPoint(z, "O2", clNoir, 1, 0, 0, 0);
  AjouterDroite(z, "O1", "O2", clNoir, 1, 1);
  AjouterPetitPoint(z, "A", clNoir, -4.5, y0, -0.5, -1.2);
  AjouterPetitPoint(z, "B", clNoir, -2.7, y0, -0.5, -1.2);
  // C, D, E, F : chacun 1,8 plus loin que le précédent (B + précédent - A).
  const char* suite[] = {"B", "C", "D", "E", "F"};
  for (int i = 1; i < 5; ++i) AjouterQuatriemeSommet(z, suite[i], "A", "B", suite[i - 1], -0.5, -1.2, clNoir);
  AjouterRotation(z, "G", "D", "E", anglePentagone, 0, 0, clNoir);
  AjouterRotation(z, "H", "E", "D", -anglePentagone, 0, 0, clNoir);
  if (cinquieme) AjouterRotation(z, "I", "G", "D", anglePentagone, 0, 0, clNoir);
  std::vector<std::string> points = {"O1", "O2", "(O1O2)", "A", "B", "C", "D", "E", "F", "G", "H"};
  if (cinquieme) points.push_back("I");
  for (const char* p : {"A", "B", "C", "D", "E", "F", "G", "H", "I"}) {
    if (!cinquieme && p[0] == 'I') continue;
    const std::string image = std::string(p) + "1";
    AjouterSymetriqueAxial(z, image, "(O1O2)", p, -0.5, 0.2, clNoir);
    points.push_back(image);
  }
  for (const std::string& p : points) CacherObjet(z, p);
  AjouterPolygone(z, "fond", fond, couleurFond);
  ChangerRemplissage(z, "fond", remplissagePlein);
  for (const char* p : {"A", "B", "C", "D", "E", "F"}) AjouterSegment(z, p, std::string(p) + "1", clNoir);
  const std::pair<const char*, const char*> aretes[] = {{"A", "F"}, {"A1", "F1"}, {"D", "G"},
                                                         {"E", "H"}, {"D1", "G1"}, {"E1", "H1"}};
  for (const auto& [a, b] : aretes) AjouterSegment(z, a, b, clNoir);
  if (cinquieme) {
    const std::pair<const char*, const char*> fermeture[] = {{"G", "I"}, {"G1", "I1"}, {"I1", "H1"}, {"I", "H"}};
    for (const auto& [a, b] : fermeture) AjouterSegment(z, a, b, clNoir);
  }
}

void EnonceExo482(TdonneesCommunes& c) {
  DefinirExercice(c, "Nombre de sommets et nombre de faces", 1, 1, 1112);
  UnChampReponse(c, typeReponseEntier);
  c.valeursAttendues[1] = 5;
  c.texteSolution.clear();
  EncadrerEnonce(c, 40, 4.5);
  EcrireLignesEnonce(c, {{2, "La figure ci$-contre est le patron d'un prisme dont"},
                         {3, "les bases sont partiellement cachées."},
                         {4, "Quel est le nombre de sommets de chaque base ?"}});
  PlacerFigureEnonce(c);
  DessinerPatron(c.zoneFigureEnonce, 4, false, "A D G H E F F1 E1 H1 G1 D1 A1");
}

void SolutionExo482(TdonneesCommunes& c) {
  EcrireSolution(c, "Le prisme a 5 faces latérales, donc ses bases ont 5 côtés et 5 sommets.", 2.5);
}

void EnonceExo483(TdonneesCommunes& c) {
  DefinirExercice(c, "Dimensions des faces latérales", 1, 1, 1113);
  DefinirChamps(c, 3, typeReponseNombre);
  c.typesReponses[1] = typeReponseEntier;
  c.valeursAttendues[1] = 2.93;
  c.valeursAttendues[2] = 2.91;
  c.valeursAttendues[3] = 2.94;
  c.texteSolution.clear();
  EncadrerEnonce(c, 42, 4.5);
  EcrireLignesEnonce(c, {{2, "a, b et c sont les longueurs de trois côtés d'une base."},
                         {3, "D'après les indications portées sur la figure, combien "},
                         {4, "valent a, b et c ?"}});
  PlacerFigureEnonce(c);
  Tzone* z = c.zoneFigureEnonce;
  DessinerPatron(z, 2, true, "A D G I H E F F1 E1 H1 I1 G1 D1 A1");
  // Les largeurs des faces sous le bord du bas, puis a, b, c sur la base du
  // haut : des milieux sans carré, nommés par ce qu'ils montrent.
  const struct {
    const char *nom, *a, *b;
    double dx, dy;
  } marques[] = {{"2,94", "A1", "B1", -1.5, -1.2}, {"2,91", "B1", "C1", -1.5, -1.2}, {"2,93", "C1", "D1", -1.5, -1.2},
                 {"2,90", "D1", "E1", -1.5, -1.2}, {"2,95", "E1", "F1", -1.5, -1.2}, {"a", "D", "G", -1.2, -0.6},
                 {"b", "I", "G", -1.2, -1},        {"c", "I", "H", 0.2, -1}};
  for (const auto& m : marques) {
    AjouterMilieu(z, m.nom, m.a, m.b, m.dx, m.dy, clNoir);
    ChangerEpaisseur(z, m.nom, 0);
  }
}

void SolutionExo483(TdonneesCommunes& c) {
  EcrireLignesSolution(c, {{2.5, "Selon l'ordre des faces sur le patron :"},
                           {3.5, "a = 2,93     b = 2,91     c = 2,94"}});
}

const TexerciceChapitre lignes[] = {
    {482, 482, EnonceExo482, nullptr, SolutionExo482},
    {483, 483, EnonceExo483, nullptr, SolutionExo483},
};

}  // namespace

const TgroupeExercices exercicesPatronPentagonalCh11 = lignes;
