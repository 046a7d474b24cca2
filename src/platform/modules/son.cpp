// Le lecteur de sons, chargé au premier son seulement : la bibliothèque de sons
// de Qt et les siennes ne pèsent ni sur le démarrage ni sur la mémoire d'une
// séance qui ne joue rien.
#include <QCoreApplication>
#include <QPointer>
#include <QSoundEffect>
#include <QString>
#include <QUrl>

extern "C" __attribute__((visibility("default"))) bool Poste5JouerSon(const QString& chemin) {
  // Un seul lecteur, qui part avec l'application.
  static QPointer<QSoundEffect> son;
  if (!son) son = new QSoundEffect(QCoreApplication::instance());
  son->setSource(QUrl::fromLocalFile(chemin));
  son->play();
  return true;
}
