// En attendant le module commun du conseil des listes : la même ligne.
#include "chapters/exo5ch05.h"
#include "exercise_engine/construction_question.h"

void ConseilPointVirgule(TdonneesCommunes& c, double ligne) {
  EcrireEnonce(c, "Utiliser le point$-virgule pour séparer les éléments d'une liste.", ligne);
}
