/*
 * Writes one fixed line of advice into the statement at the caller's line number.
 */
#include "chapters/conseil_point_virgule.h"

#include "exercise_engine/construction_question.h"

void ConseilPointVirgule(TdonneesCommunes& communes, double ligne) {
  EcrireEnonce(communes, "Utiliser le point$-virgule pour séparer les éléments d'une liste.", ligne);
}
