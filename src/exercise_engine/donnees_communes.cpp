// L'enregistrement partagé : créé à l'initialisation du module, libéré à sa fin.
#include "exercise_engine/donnees_communes.h"

#include <memory>

namespace {
std::unique_ptr<TdonneesCommunes> instance = std::make_unique<TdonneesCommunes>();
}

TdonneesCommunes* donneesCommunes = instance.get();

void InitialiserDonneesCommunes(TdonneesCommunes& c) {
  c.chapitre = 0;
  c.chapitreCours = 0;
  c.chapitreFiguranime = 0;
  c.pointsTotal = 0;
  c.baremeTotal = 0;
  c.exerciceLie = 0;
  c.numeroPageCours = 0;
  c.exercice = 0;
  c.exerciceEnCours = false;
  c.numeroPageFiguranime = 0;
  c.aideDisponible = false;
  c.pageDemandee = 0;
  c.coursARevoir = 0;
  c.nbExercicesAbordes = 0;
  c.nbExercicesTraites = 0;
  c.nbSolutionsDemandees = 0;
  c.nbHistorique = 0;
  c.retourEnCours = false;
  c.parcoursEnCours = false;
  // Les sept zones des pages ; celle de l'accueil reste.
  c.zoneFigureEnonce = nullptr;
  c.zoneFigureSolution = nullptr;
  c.zoneTexteEnonce = nullptr;
  c.zoneTexteSolution = nullptr;
  c.zoneTexteCours = nullptr;
  c.zoneTexteFiguranime = nullptr;
  c.zoneFigureFiguranime = nullptr;
  c.outilActif = 1;
}
