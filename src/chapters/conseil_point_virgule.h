// Le conseil des réponses en liste : les exercices des chapitres 3 et 5 dont
// la réponse est une liste de nombres le rappellent dans leur énoncé.
#pragma once

#include "exercise_engine/donnees_communes.h"

// « Utiliser le point-virgule… » à cette ligne de l'énoncé.
void ConseilPointVirgule(TdonneesCommunes& communes, double ligne);
