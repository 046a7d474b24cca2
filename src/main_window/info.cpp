// La fenêtre d'information n'est pas encore écrite : rien ne s'ouvre.
#include "main_window/info.h"

bool infoAffichee = false;

void AfficherInfo(int) {}

void FermerInfo() { infoAffichee = false; }
