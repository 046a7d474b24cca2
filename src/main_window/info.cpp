// La fenêtre d'information n'est pas encore écrite : rien ne s'ouvre.
#include "info.h"

bool infoAffichee = false;

void AfficherInfo(int) {}

void FermerInfo() { infoAffichee = false; }
