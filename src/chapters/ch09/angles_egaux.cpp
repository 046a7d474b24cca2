// Chapitre 9, « Angles formés par deux parallèles et une sécante » : l'élève
// glisse les six points de deux angles jusqu'à ce qu'ils soient
// alternes-internes ou correspondants de même mesure, aigus puis obtus.
#include <string>

#include "chapters/ch09/exo5ch09.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/zone.h"

namespace {

// Ce qui sépare les deux exercices : le nom de la position, et le sens des
// côtés qu'elle veut (contraires pour alternes-internes, le même pour
// correspondants), avec le refus de chaque sens manqué.
struct Tposition {
  const char* titre;
  const char* nom;  // « alternes-internes », « correspondants »
  bool memeSens;
  const char* communsRefus;
  const char* parallelesRefus;
};
const Tposition alternesInternes = {"Angles alternes-internes", "alternes$-internes", false,
                                    "Les côtés communs ne sont pas en sens contraires.",
                                    "Les côtés parallèles ne sont pas en sens contraires."};
const Tposition correspondants = {"Angles correspondants", "correspondants", true,
                                  "Les côtés communs ne sont pas dans le même sens.",
                                  "Les côtés parallèles ne sont pas dans le même sens."};

bool Aigus(const TdonneesCommunes& c) { return c.question <= 1; }
std::string Nature(const TdonneesCommunes& c) { return Aigus(c) ? "aigus" : "obtus"; }

void PoserAnglesEgaux(TdonneesCommunes& c, const Tposition& p) {
  DefinirExercice(c, p.titre, 2, 2, coursParallelesSecanteCh09);
  c.texteSolution = "";
  PlacerQuadrillageSansAxes(c, reductionQuadrillageCh09);
  EncadrerEnonce(c, 34, 3.5);
  EcrireLignesEnonce(c, {{2, "Placer les deux angles en position d'angles"},
                         {3, std::string(p.nom) + " " + Nature(c) + " de même mesure."}});
  AjouterDeuxAnglesCh09(c.zoneFigureEnonce);
}

// Des côtés parallèles, des côtés sur la même sécante et les sens voulus
// suffisent : les deux angles sont alors égaux.
bool TesterPosition(TdonneesCommunes& c, const Tposition& position) {
  if (!DeuxVraisAnglesCh09(c)) return false;
  const Tzone* z = c.zoneFigureEnonce;
  if (PointsConfondus(z, "O", "E")) return RefuserCh09(c, "Les deux angles ont le même sommet.");
  // Le premier appariement dont les côtés bleu et vert sont sur la sécante (OE).
  const TappariementCh09* secante = nullptr;
  for (const TappariementCh09& k : appariementsCh09)
    if (PointsAlignes(z, "O", k.bleu, "E") && PointsAlignes(z, "O", k.bleu, k.vert)) {
      secante = &k;
      break;
    }
  if (!secante) return RefuserCh09(c, "Les deux angles n'ont pas de côté commun.");
  const TappariementCh09& k = *secante;
  if (!DroitesParalleles(z, "O", k.autreBleu, "E", k.autreVert))
    return RefuserCh09(c, "Les côtés qui ne sont pas communs ne sont pas parallèles.");
  if (MemeSens(z, "O", k.bleu, "E", k.vert) != position.memeSens) return RefuserCh09(c, position.communsRefus);
  if (MemeSens(z, "O", k.autreBleu, "E", k.autreVert) != position.memeSens)
    return RefuserCh09(c, position.parallelesRefus);
  const double x = MesurerAngle(z, k.bleu, "O", k.autreBleu);
  if (Aigus(c) ? x < 89.99999 : x > 90.00001) return true;
  return RefuserCh09(c, Aigus(c) ? "Les deux angles ne sont pas aigus." : "Les deux angles ne sont pas obtus.");
}

void SolutionPosition(TdonneesCommunes& c, const Tposition& p) {
  EcrireSolution(c, "Les deux angles sont bien " + std::string(p.nom) + " " + Nature(c) + " de même mesure.", 2.5);
}

void EnonceExo360(TdonneesCommunes& c) { PoserAnglesEgaux(c, alternesInternes); }
bool TesterAlternesInternesExo360(TdonneesCommunes& c) { return TesterPosition(c, alternesInternes); }
void ValiderExo360(TdonneesCommunes& c) {
  if (TesterAlternesInternesExo360(c)) AccepterReponse(c);
}
void SolutionExo360(TdonneesCommunes& c) { SolutionPosition(c, alternesInternes); }

void EnonceExo361(TdonneesCommunes& c) { PoserAnglesEgaux(c, correspondants); }
bool TesterCorrespondantsExo361(TdonneesCommunes& c) { return TesterPosition(c, correspondants); }
void ValiderExo361(TdonneesCommunes& c) {
  if (TesterCorrespondantsExo361(c)) AccepterReponse(c);
}
void SolutionExo361(TdonneesCommunes& c) { SolutionPosition(c, correspondants); }

const TexerciceChapitre lignes[] = {
    {360, 360, EnonceExo360, ValiderExo360, SolutionExo360},
    {361, 361, EnonceExo361, ValiderExo361, SolutionExo361},
};

}  // namespace

const TgroupeExercices exercicesAnglesEgauxPlacesCh09 = lignes;
