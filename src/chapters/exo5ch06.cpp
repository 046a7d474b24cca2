// Chapitre 6 : ses dispatcheurs, sur la liste de ses groupes d'exercices, et
// les outils que partagent ses groupes.
#include "chapters/exo5ch06.h"

#include "exercise_engine/construction_question.h"
#include "page_engine/createurs.h"
#include "page_engine/diagrammes.h"

namespace {
// Ses groupes d'exercices, dans l'ordre de l'arbre.
const TgroupesChapitre groupes = {
    exercicesClassesCh06,
    exercicesCalculsCh06,
    exercicesProblemesCh06,
};
}  // namespace

void EnonceExoCh06() { DistribuerEnonce(groupes); }
void ValiderExoCh06() { DistribuerValidation(groupes); }
void SolutionExoCh06() { DistribuerSolution(groupes); }

void PoserDiagrammeAConstruire(TdonneesCommunes& c, int nbCategories, const std::string& depart,
                               const std::string& etiquettes, int genre, double largeurCadre, double hauteurCadre) {
  PlacerFigureEnonce(c);
  AjouterTexte(c.zoneTexteEnonce, "Pour réaliser le diagramme, déplacer", clNoir, 18, 12);
  AjouterTexte(c.zoneTexteEnonce, "les points bleus à l'aide de la souris.", clNoir, 18, 13);
  EncadrerEnonce(c, largeurCadre, hauteurCadre);
  AjouterDiagramme(c.zoneFigureEnonce, nbCategories, depart, etiquettes, genre, false);
}

void TroisChamps(TdonneesCommunes& c, unsigned char genre, double a, double b, double e) {
  DefinirChamps(c, 3, genre);
  c.valeursAttendues[1] = a;
  c.valeursAttendues[2] = b;
  c.valeursAttendues[3] = e;
}
